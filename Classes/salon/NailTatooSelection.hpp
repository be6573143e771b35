#pragma once
// NailTatooSelection: the tattoo chooser, twelve thumbnails in three rows (tags 1001 to 1012).
// Its pick applies through NailPolish::fun_SelectednailTatoo. See NailChooser.

#include "salon/NailChooser.hpp"

class NailTatooSelection : public NailChooser {
public:
    // A new auto-released chooser, set up; null when its set-up fails.
    static NailTatooSelection* create();
    NailTatooSelection();
    ~NailTatooSelection() override;
};
