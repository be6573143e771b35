#pragma once
// allSet: whether every one of a list of a scene's one-byte tool flags is set, the form the
// page gates take ("page 1 may be left once these five tools are done"). The list is a static
// table of pointers to members of the scene's tool-state struct.

template <class Tools, class Flags>
bool allSet(const Tools& tools, const Flags& flags) {
    for (auto flag : flags)
        if (!(tools.*flag)) return false;
    return true;
}
