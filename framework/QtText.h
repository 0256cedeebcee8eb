#pragma once
// The core's texts (UTF-8 in a std::string) as Qt texts.

#include <QString>

#include <string>

namespace framework {

inline QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace framework
