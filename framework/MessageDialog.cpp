#include "MessageDialog.h"

namespace MessageDialog {

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> installed;
    return installed;
}
} // namespace

void Show(const std::string& text) {
    if (handler()) handler()(text);
}

void SetHandler(std::function<void(const std::string&)> newHandler) {
    handler() = std::move(newHandler);
}

} // namespace MessageDialog
