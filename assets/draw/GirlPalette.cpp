/*
 * Holds one constant colour set per girl, built on the first call and kept until the program ends,
 * so the returned reference stays valid.
 */
#include "GirlPalette.hpp"

namespace mendora::art {

const GirlPalette& girlPalette(int girl) {
    // The values follow the member order of GirlPalette; a new colour must go in at the same place
    // in both lists.
    static const GirlPalette kGirl1{
        hex(0xffdcc0), hex(0xf4b994),       hex(0xc4622d), hex(0x8f3f1b), hex(0xe58a4e),
        hex(0xff6fa6), hex(0xffc3da),       hex(0xffffff), hex(0x3fa66c), hex(0x1f6b40),
        hex(0xe8546b), hex(0xff7f96, 0.45), hex(0xfff3f7), hex(0xd93a6e)};
    static const GirlPalette kGirl2{
        hex(0xc98a5c), hex(0xa86c43),       hex(0x3a2620), hex(0x221410), hex(0x6a4a3e),
        hex(0x35b6ea), hex(0xbde9fb),       hex(0xffe45c), hex(0x8a5426), hex(0x4b2a10),
        hex(0xc7455c), hex(0xe5606f, 0.45), hex(0xf2fbff), hex(0x1d7fb8)};
    // Any number other than 2 gives girl 1.
    return girl == 2 ? kGirl2 : kGirl1;
}

} // namespace mendora::art
