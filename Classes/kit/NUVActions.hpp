#pragma once
// Every action factory of the kit.

#include "kit/NUVDelayTime.hpp"
#include "kit/NUVEaseBack.hpp"
#include "kit/NUVEaseBounce.hpp"
#include "kit/NUVFadeIn.hpp"
#include "kit/NUVFadeTo.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVHide.hpp"
#include "kit/NUVJumpTo.hpp"
#include "kit/NUVMoveTo.hpp"
#include "kit/NUVRepeat.hpp"
#include "kit/NUVRotateTo.hpp"
#include "kit/NUVScaleTo.hpp"
#include "kit/NUVSequence.hpp"
