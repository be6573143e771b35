#pragma once
// Every action factory of the kit.

#include "NUVDelayTime.hpp"
#include "NUVEaseBack.hpp"
#include "NUVEaseBounce.hpp"
#include "NUVFadeIn.hpp"
#include "NUVFadeTo.hpp"
#include "NUVFrameAnimation.hpp"
#include "NUVHide.hpp"
#include "NUVJumpTo.hpp"
#include "NUVMoveTo.hpp"
#include "NUVRepeat.hpp"
#include "NUVRotateTo.hpp"
#include "NUVScaleTo.hpp"
#include "NUVSequence.hpp"
