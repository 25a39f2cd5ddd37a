#include <iostream>

int main() {
    std::cout << "tapquest\n";
    return 0;
}
