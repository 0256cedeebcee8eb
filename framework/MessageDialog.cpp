/*
 * Sends each message to the Handler seam or, while a Hold lives, notes it in the innermost Hold
 * unless it is already there. Holds chain through their outer pointers, so they must end in the
 * reverse order of their creation.
 */
#include "MessageDialog.h"

#include <algorithm>

namespace MessageDialog {

namespace {
std::function<void(const std::string&)>& installed() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

Hold*& innermostHold() {
    static Hold* hold = nullptr;
    return hold;
}
} // namespace

// A copy, so that the installed handler may replace itself while it runs.
framework::Seam<void(const std::string&)> Handler([](const std::string& text) {
    if (const auto handler = installed()) handler(text);
});

void Show(const std::string& text) {
    if (Hold* hold = innermostHold()) {
        // A text repeated during one Hold is noted only once.
        if (std::find(hold->texts.begin(), hold->texts.end(), text) == hold->texts.end())
            hold->texts.push_back(text);
        return;
    }
    Handler(text);
}

void Show(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Show(text);
}

void SetHandler(std::function<void(const std::string&)> newHandler) {
    installed() = std::move(newHandler);
}

Hold::Hold() : outer(innermostHold()) {
    innermostHold() = this;
}

Hold::~Hold() {
    innermostHold() = outer;
}

} // namespace MessageDialog
