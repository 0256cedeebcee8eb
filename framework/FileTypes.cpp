/*
 * Keeps the registered file types in a vector inside a function, created on first use, so
 * registering does not depend on the order of static start-up. Each name appears once.
 */
#include "FileTypes.h"

#include <algorithm>

namespace FileTypes {

namespace {
std::vector<FileType>& registered() {
    static std::vector<FileType> types;
    return types;
}
} // namespace

void Register(const FileType& type) {
    auto& types = registered();
    const auto same = std::find_if(types.begin(), types.end(),
                                   [&](const FileType& t) { return t.Name == type.Name; });
    // Registering a name again replaces its extensions rather than adding a second entry.
    if (same != types.end())
        *same = type;
    else
        types.push_back(type);
}

const FileType* Find(const std::string& name) {
    const auto& types = registered();
    const auto found =
        std::find_if(types.begin(), types.end(), [&](const FileType& t) { return t.Name == name; });
    return found == types.end() ? nullptr : &*found;
}

} // namespace FileTypes
