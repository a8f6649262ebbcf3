#pragma once
// A named set of notifications, one of which is picked at random when scheduling.
#include <string>
#include <vector>

#include "core/LocalNotifData.h"

class LocalNotifPool {
public:
    const std::string& Name() const { return _name; }
    const std::vector<LocalNotifData>& NotifsData() const { return _notifsData; }
    // Uniform pick; null for an empty pool.
    const LocalNotifData* RandomNotifData() const;

    void Read(eng::JsonReader& r) {
        r.Read("_name", _name);
        r.Read("_notifsData", _notifsData);
    }

    std::string _name;
    std::vector<LocalNotifData> _notifsData;
};
