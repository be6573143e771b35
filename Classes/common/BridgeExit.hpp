#pragma once
// BridgeExit: how every scene after the title registers its "ChangeLabelSelector" handler
// with the platform's message bridge, replacing the group's earlier registrations. The bridge
// holds the layer while it is registered and hands it back as the target; the registration
// ends when the layer leaves the stage.

#include "stagekit/core/Node.hpp"
#include "stagekit/services/MessageBridge.hpp"

#include <type_traits>

namespace bridge_exit {

inline constexpr const char* kGroup = "HelloWorldSelectors";
inline constexpr const char* kMethod = "ChangeLabelSelector";

// Registers layer->ChangeLabelSelector(target, params) under the group and the method name.
template <class T>
void registerChangeLabel(T* layer) {
    static_assert(std::is_base_of_v<stagekit::Node, T>, "the target is a node");
    stagekit::MessageBridge* bridge = stagekit::MessageBridge::getInstance();
    bridge->removeGroup(kGroup);
    bridge->registerHandler(kGroup, kMethod, layer,
                            [](stagekit::Node* target, const stagekit::Value& params) {
                                if (auto* self = dynamic_cast<T*>(target))
                                    self->ChangeLabelSelector(target, params);
                            });
}

} // namespace bridge_exit
