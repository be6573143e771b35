#pragma once
// NailPolishSelection: the polish chooser, ten bottles in a pyramid (tags 1001 to 1010). Its
// pick applies through NailPolish::fun_SelectedNailPolish. See NailChooser.

#include "salon/NailChooser.hpp"

class NailPolishSelection : public NailChooser {
public:
    // A new auto-released chooser, set up; null when its set-up fails.
    static NailPolishSelection* create();
    NailPolishSelection();
    ~NailPolishSelection() override;
};
