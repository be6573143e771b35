#pragma once
// Platform services that the game reaches directly: the message box.

#include <functional>
#include <string>

namespace stagekit {

class Platform {
public:
    // Shows a message to the player without waiting for an answer: a log line, and the
    // installed presenter (the launcher's in-window notice; tests install a recorder).
    static void messageBox(const std::string& title, const std::string& text);
    using Presenter = std::function<void(const std::string& title, const std::string& text)>;
    // Installs the presenter; an empty function leaves only the log line.
    static void setMessageBoxPresenter(Presenter presenter);
};

} // namespace stagekit
