#pragma once
#include <cstdint>

// Where the streak event stands.
enum class EventStatus : int32_t {
    None = 0,
    ReadyToOffer = 1,
    Offer = 2,
    Active = 3,
    Cooldown = 4,
};
