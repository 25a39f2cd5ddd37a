#pragma once

#include <bit>
#include <type_traits>

namespace platform {

// std::bit_cast, which the browser build's libc++ lacks; the compiler's builtin does the same.
class BitCast {
public:
    template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>) static constexpr To Of(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
        return std::bit_cast<To>(from);
#else
        return __builtin_bit_cast(To, from);
#endif
    }
};

} // namespace platform
