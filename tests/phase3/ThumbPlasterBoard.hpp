#pragma once
// The third scene's plaster designer opened the child's way for the tests that need its board
// up: the scene free, the belt's permission given, the plaster shown and tapped, and the
// buttons slid in. Base is the scene's fixture (or a check built on it).

#include "Phase3Fixture.hpp"

#include "treatment/PlasterDesigner.hpp"

namespace phase3_test {

template <class Base>
class ThumbPlasterBoard : public Base {
protected:
    void openThumbBoard() {
        this->start();
        this->advance(1.1f);
        this->phase->tools.plasterTapAllowed = 1;
        this->phase->board.thumbPlaster->setVisible(true);
        this->tap(this->phase->board.thumbPlaster->getPosition());
        ASSERT_TRUE(this->phase->designerOpen());
        this->advance(1.6f);
    }
};

} // namespace phase3_test
