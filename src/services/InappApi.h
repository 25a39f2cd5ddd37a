#pragma once

#include <string>

namespace tapquest {

// The crystal packs sold for real money: the table of product identifiers, crystals and shown
// prices, and what a completed purchase does. No store purchase service is connected, so the
// operations that would talk to one do nothing; a connected service hands its completed
// purchases to ProcessInappPurchase.
class InappApi {
public:
    // The product identifiers, compared exactly.
    static constexpr const char* CRYSTALS_A = "crystals_a";
    static constexpr const char* CRYSTALS_B = "crystals_b";
    static constexpr const char* CRYSTALS_C = "crystals_c";
    static constexpr const char* CRYSTALS_D = "crystals_d";
    static constexpr const char* CRYSTALS_E = "crystals_e";
    static constexpr const char* CRYSTALS_F = "crystals_f";
    // What an identifier outside the table gives, both in crystals and as a price.
    static constexpr int UNKNOWN_PACK = 100;

    // Crystals of the pack.
    static int GetInappReward(const std::string& inappid);
    // The price shown for the pack: a plain number, not read from a store.
    static int GetInappCostHardcoded(const std::string& inappid);
    // The pack's price label, GetInappCostHardcoded in decimal.
    static std::string GetInappCost(const std::string& inappid);

    // Would start the store's purchase flow for the product; no store is connected.
    static void BuyInApp(const std::string& inappId);
    // Would load the catalogue with the store's prices; no store is connected.
    static void LoadInappCatalog();
    // Would process purchases left pending by an earlier launch; no store is connected.
    static void CheckAndConsumeBoughtPurchases();

    // A purchase of product `id` completed: the crystals are credited and saved to disk, the
    // purchase is consumed so the pack can be bought again, and a reward window whose closing
    // skips the interstitial gate says what was credited.
    static void ProcessInappPurchase(const std::string& id, const std::string& token);
    // Would consume the purchase with the store; makes no call while none is connected.
    static void ConsumePurchase(const std::string& token);
    // The store's answer to a consumption.
    static void OnConsumePurchaseCompleted(bool success);
};

} // namespace tapquest
