// Preloaded into the executable by the app tests: every name lookup of a host
// other than the loopback takes 20 seconds, as behind a name server that never
// answers, so a test can see whether anything waits for one.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <string_view>

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) {
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    std::string_view host = node ? node : "";
    if (!host.empty() && host != "localhost" && host != "127.0.0.1" && host != "::1") sleep(20);
    return real(node, service, hints, res);
}
