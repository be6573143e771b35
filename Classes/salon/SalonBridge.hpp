#pragma once
// The message-bridge registration that the salon and its choosers make: "ChangeLabelSelector"
// in the group "HelloWorldSelectors" takes the place of every earlier registration of the
// group and calls owner->ChangeLabelSelector. The bridge holds the owner while it is
// registered; the registration ends when the owner leaves the stage.

#include "stagekit/MessageBridge.hpp"
#include "stagekit/Node.hpp"

namespace salon {

inline constexpr const char* kBridgeGroup = "HelloWorldSelectors";
inline constexpr const char* kBridgeMethod = "ChangeLabelSelector";

template <class T>
void registerChangeLabel(T* owner) {
    stagekit::MessageBridge* bridge = stagekit::MessageBridge::getInstance();
    bridge->removeGroup(kBridgeGroup);
    bridge->registerHandler(kBridgeGroup, kBridgeMethod, owner,
                            [](stagekit::Node* target, const stagekit::Value& params) {
                                if (auto* self = dynamic_cast<T*>(target))
                                    self->ChangeLabelSelector(target, params);
                            });
}

} // namespace salon
