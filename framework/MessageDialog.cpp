#include "MessageDialog.h"

#include <algorithm>

namespace MessageDialog {

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> installed;
    return installed;
}

Hold*& innermostHold() {
    static Hold* hold = nullptr;
    return hold;
}
} // namespace

void Show(const std::string& text) {
    if (Hold* hold = innermostHold()) {
        if (std::find(hold->texts.begin(), hold->texts.end(), text) == hold->texts.end())
            hold->texts.push_back(text);
        return;
    }
    // A copy, so that a handler may replace itself while it runs.
    if (const auto current = handler()) current(text);
}

void SetHandler(std::function<void(const std::string&)> newHandler) {
    handler() = std::move(newHandler);
}

Hold::Hold() : outer(innermostHold()) {
    innermostHold() = this;
}

Hold::~Hold() {
    innermostHold() = outer;
}

} // namespace MessageDialog
