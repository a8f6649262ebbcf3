#pragma once

namespace Brelith {

class Analytics {
public:
    static void Init();
};

} // namespace Brelith
