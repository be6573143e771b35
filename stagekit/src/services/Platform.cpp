/*
 * Logs each message box and then hands it to one process-wide presenter; while none is set, the
 * log is all that sees it.
 */
#include "stagekit/services/Platform.hpp"

#include "stagekit/core/Log.hpp"

namespace stagekit {

namespace {
Platform::Presenter& presenter() {
    static Platform::Presenter p;
    return p;
}
} // namespace

void Platform::messageBox(const std::string& title, const std::string& text) {
    SKLOG("message box: %s: %s", title.c_str(), text.c_str());
    if (presenter()) presenter()(title, text);
}

void Platform::setMessageBoxPresenter(Presenter p) {
    presenter() = std::move(p);
}

} // namespace stagekit
