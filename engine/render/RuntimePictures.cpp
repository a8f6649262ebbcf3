/*
 * Keeps pictures in one process-wide map, built on first use and reached without a lock.
 */
#include "engine/render/RuntimePictures.h"

#include <map>

namespace eng {

namespace {

struct Store {
    std::map<std::string, PixelImage, std::less<>> pictures;
    uint64_t next = 1;
    uint64_t removals = 0;
};

Store& S() {
    static Store store;
    return store;
}

} // namespace

std::string RuntimePictures::Add(std::string_view stem, PixelImage image) {
    // One counter serves all stems: adding "a" then "b" first gives runtime/a-1, runtime/b-2.
    std::string name = std::string(Prefix) + std::string(stem) + "-" + std::to_string(S().next++);
    S().pictures.emplace(name, std::move(image));
    return name;
}

void RuntimePictures::Remove(const std::string& name) {
    // An unknown name leaves the count unchanged.
    if (S().pictures.erase(name)) ++S().removals;
}

const PixelImage* RuntimePictures::Find(std::string_view name) {
    auto it = S().pictures.find(name);
    // Map nodes never move, so the pointer holds until this name is removed.
    return it == S().pictures.end() ? nullptr : &it->second;
}

uint64_t RuntimePictures::Removals() { return S().removals; }

size_t RuntimePictures::Count() { return S().pictures.size(); }

} // namespace eng
