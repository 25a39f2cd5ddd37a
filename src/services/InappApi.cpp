/*
 * Answers price and reward questions from one fixed table and turns a completed purchase into
 * crystals. Lookups go through a single search, so the labels in the shop and the amount credited
 * come from the same row. A purchase passes through credit, save, consume and reward window, in
 * that order.
 */
#include "services/InappApi.h"

#include "core/GameSession.h"
#include "core/Tools.h"
#include "economy/PlayerItem.h"
#include "platform/Log.h"
#include "player/PlayerData.h"
#include "ui/WindowGui.h"

#include <array>

namespace tapquest {

namespace {

struct Pack {
    const char* id;
    int crystals;
    int price;
};

// Each row holds identifier, crystals and price: "crystals_b" gives 120 crystals and shows 59.
constexpr std::array PACKS{
    Pack{InappApi::CRYSTALS_A, 50, 29},   Pack{InappApi::CRYSTALS_B, 120, 59},
    Pack{InappApi::CRYSTALS_C, 220, 99},  Pack{InappApi::CRYSTALS_D, 350, 149},
    Pack{InappApi::CRYSTALS_E, 500, 199}, Pack{InappApi::CRYSTALS_F, 1200, 399},
};

// Compares text, not pointers, and is case-sensitive. The result points into the constant table,
// so it stays valid and nobody has to free it; null means no such pack.
const Pack* FindPack(const std::string& id) {
    for (const Pack& pack : PACKS) {
        if (id == pack.id) {
            return &pack;
        }
    }
    return nullptr;
}

} // namespace

int InappApi::GetInappReward(const std::string& inappid) {
    const Pack* pack = FindPack(inappid);
    // No row has 100 as crystals or as price, so that result can't be mistaken for a listed pack.
    return pack != nullptr ? pack->crystals : UNKNOWN_PACK;
}

int InappApi::GetInappCostHardcoded(const std::string& inappid) {
    const Pack* pack = FindPack(inappid);
    return pack != nullptr ? pack->price : UNKNOWN_PACK;
}

std::string InappApi::GetInappCost(const std::string& inappid) {
    return std::to_string(GetInappCostHardcoded(inappid));
}

void InappApi::BuyInApp(const std::string& /*inappId*/) {}

void InappApi::LoadInappCatalog() {}

void InappApi::CheckAndConsumeBoughtPurchases() {}

void InappApi::ProcessInappPurchase(const std::string& id, const std::string& token) {
    const int reward = GetInappReward(id);
    PlayerData::Get().AddCurrency(PlayerItem::CURRENCY_CRYSTALS, reward);
    // The crystals are on disk before the store is told the purchase is used up: a crash in
    // between can then only leave a purchase to process again, never a paid pack lost.
    GameSession::Current().Store().Save();
    ConsumePurchase(token);
    WindowGui::Get().CreateWindowReward(Tools::GetString("Reward"), PlayerItem::CURRENCY_CRYSTALS,
                                        reward, true);
}

void InappApi::ConsumePurchase(const std::string& /*token*/) {}

void InappApi::OnConsumePurchaseCompleted(bool success) {
    platform::Log::Write(std::string("Consumed ") + (success ? "True" : "False"));
}

} // namespace tapquest
