#pragma once

#include "platform/Component.h"

#include <functional>

namespace tapquest {

// A pay-then-act button: a click takes a price in one currency and then runs a callback. The
// button is enabled only while the player can pay. The item window's ability panels buy with it.
class ButtonBuyScript : public platform::Component {
public:
    // A callback without arguments, run once the price is paid.
    using OnBuyDelegate = std::function<void()>;

    // Remembers the price and the callback and has the object's button pay on every click.
    // Only an element with a parent and a button is wired; elsewhere the script stays idle.
    void Initialize(int currency, double price, OnBuyDelegate onBuyListener);
    // The click: with a callback and enough of the currency, the price is taken and the
    // callback runs; otherwise nothing happens.
    void OnBuyListener();
    // Enables the button exactly while the price can be paid and no one disabled it.
    void Update() override;
    // Lets the owner disable the button whatever the player holds.
    void SetInteractable(bool state) { interactable_ = state; }
    bool IsInitialized() const { return initialized_; }

    OnBuyDelegate onBuyListener_;
    int currency_ = 0;
    double price_ = 0.0;

private:
    bool initialized_ = false;
    bool interactable_ = true;
};

} // namespace tapquest
