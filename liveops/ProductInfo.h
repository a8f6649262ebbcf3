#pragma once
// What a store reports of one bought product, and the client's payment
// record made from it. Nothing in this edition sells for money, so nothing
// creates one; the store path keeps the shape.
#include <cstdint>
#include <string>

#include "sdk/liveops/Client.h"

struct ProductInfo {
    enum class Type : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

    std::string TransactionID;
    std::string ProductID;
    std::string Receipt;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    Type ProductType = Type::Consumable;

    sdk::liveops::PaymentInfo ToPaymentInfo() const {
        sdk::liveops::PaymentInfo info;
        info.productId = ProductID;
        info.currency = IsoCurrencyCode;
        info.price = static_cast<float>(LocalizedPrice);
        info.orderId = TransactionID;
        info.receipt = Receipt;
        return info;
    }
};
