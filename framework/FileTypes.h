#pragma once
// The file types the program knows by name; the save dialog takes its filter from here.

#include <string>
#include <vector>

namespace FileTypes {

struct FileType {
    std::string Name;                    // "image/png"
    std::vector<std::string> Extensions; // without the dot: "png"
};

void Register(const FileType& type);
// The registered type of that name, or nullptr.
const FileType* Find(const std::string& name);

} // namespace FileTypes
