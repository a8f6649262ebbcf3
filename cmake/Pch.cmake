# Precompiled headers: the JSON library alone costs about three seconds in
# each of the several hundred files that read or write JSON, GoogleTest two
# in each test file. Each target precompiles its own (their definitions differ).
set(CASETOWN_PCH_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  <nlohmann/json.hpp>)
function(casetown_pch target)
  target_precompile_headers(${target} PRIVATE ${CASETOWN_PCH_HEADERS} ${ARGN})
endfunction()
