#pragma once
// NailChooser: the one implementation of the nail salon's two choosers, the polish bottles
// (NailPolishSelection) and the tattoo thumbnails (NailTatooSelection). Both are popups of the
// picker pattern (PickerPopup) and differ only in a row of the table in NailChooser.cpp:
// their items, places, sound, and which of the salon's open flags and apply operations they
// serve. Unlike the band-aid picker, a pick reports at once, the items stay enabled while
// the chooser shrinks (a second tap is a new pick), and at the hide the chooser clears the
// salon's open flag and schedules the salon's apply once; a close without a pick applies
// nothing. While it is a child of the salon its own message-bridge registration stands in
// for the salon's. The salon keeps one chooser of each kind: a tool tapped again reopens the
// hidden one.

#include "common/PickerPopup.hpp"

namespace stagekit {
class Node;
class Value;
} // namespace stagekit

struct NailChooserRow;

class NailChooser : public PickerPopup {
public:
    enum class Kind { Polish, Tattoo };

    // The picker's set-up, then the back key on (it does nothing here: the salon's back key
    // removes an open chooser), the bridge registration and the promotion popup off.
    bool init() override;
    // Shown again after it hid: the popup anew, the bridge registration and the promotion
    // popup as at the set-up.
    void reopen() override;
    void keyBackClicked() override;
    // The platform's "ChangeLabelSelector" message: to the character choice.
    void ChangeLabelSelector(stagekit::Node* sender, const stagekit::Value& params);

    Kind kind() const { return kind_; }

protected:
    explicit NailChooser(Kind kind);
    // Clears the salon's open flag for this chooser and schedules its apply for the next frame.
    void popupHidden() override;

private:
    Kind kind_;
    const NailChooserRow& row_;
};
