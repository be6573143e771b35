// mendora_contact ASSET_DIR OUT_DIR: composites the patient girl's generated parts exactly as
// the game places them (canvas position, anchor, scale, z and creation order, the mirror
// layout's 0.45 shrink about the layer's bottom centre) and writes contact sheets: each girl in
// both layouts at rest, strips of the lips, eyelid and eyebrow frames on her face, and the end
// pose of each of her twelve expressions.
#include "RigLayout.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace mendora::art;

namespace {

std::string assetDir;

std::string nameFor(const char* pattern, int girl) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, girl);
    return buf;
}

// Pictures loaded from the asset folder, each once; released by releasePictures().
std::map<std::string, cairo_surface_t*> cache;

void releasePictures() {
    for (auto& [name, surface] : cache) {
        if (surface != nullptr) cairo_surface_destroy(surface);
    }
    cache.clear();
}

// A picture from the asset folder (nullptr when it cannot be read).
cairo_surface_t* picture(const std::string& name) {
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create_from_png((assetDir + "/" + name).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "mendora_contact: cannot read %s\n", name.c_str());
        cairo_surface_destroy(s);
        s = nullptr;
    }
    cache[name] = s;
    return s;
}

// What an expression changes: pictures and offsets (canvas units) of single parts.
struct Pose {
    std::map<int, std::string> pictures;          // part index -> picture name
    std::map<int, std::array<double, 2>> offsets; // part index -> offset from home
    double faceK = 1;                             // face y stretch
};

enum class View { FullSize, Mirror, MirrorUnscaled };

// Composites the girl onto cr, whose space is canvas units with y up.
void drawGirl(cairo_t* cr, int girl, View view, const Pose& pose) {
    const auto& parts = rigParts();
    const Layout layout = view == View::FullSize ? Layout::FullSize : Layout::Mirror;
    for (RigLayer layer : {RigLayer::Body, RigLayer::Face}) {
        std::vector<int> order;
        for (int i = 0; i < kPartCount; ++i) {
            if (parts[static_cast<std::size_t>(i)].layer == layer) order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return parts[static_cast<std::size_t>(a)].z < parts[static_cast<std::size_t>(b)].z;
        });
        cairo_save(cr);
        if (view == View::Mirror) {
            // Layer at canvas (68, 438), scaled 0.45 about its bottom centre (384, 0).
            cairo_translate(cr, 68 + 384, 438);
            cairo_scale(cr, kMirrorScale, kMirrorScale);
            cairo_translate(cr, -384, 0);
        }
        for (int i : order) {
            const RigPart& part = parts[static_cast<std::size_t>(i)];
            const std::string pname = std::string(part.pattern);
            // The mirror layout hides the dress.
            if (layout == Layout::Mirror && pname == "char%d_Dress.png") continue;
            auto pic = pose.pictures.count(i) ? pose.pictures.at(i) : nameFor(part.pattern, girl);
            cairo_surface_t* s = picture(pic);
            if (s == nullptr) continue;
            const double w = cairo_image_surface_get_width(s);
            const double h = cairo_image_surface_get_height(s);
            // On the canvas a picture is its pixel size, except that the eyeballs' uniform
            // scale s stretches them by s/sx and s/sy.
            const double cw = part.uniformScale ? w * kS / kSx : w;
            double ch = part.uniformScale ? h * kS / kSy : h;
            auto pos = rigPosition(part, girl, layout);
            if (pose.offsets.count(i)) {
                pos[0] += pose.offsets.at(i)[0];
                pos[1] += pose.offsets.at(i)[1];
            }
            if (pname == "char%d_face.png") ch *= pose.faceK;
            const double left = pos[0] - part.ax * cw, bottom = pos[1] - part.ay * ch;
            cairo_save(cr);
            // Picture rows run top-down; the canvas runs bottom-up.
            cairo_translate(cr, left, bottom + ch);
            cairo_scale(cr, cw / w, -ch / h);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
}

// A sheet of the given canvas size; returns a context in canvas units (y up).
struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
    int w, h;
    Sheet(int width, int height) : w(width), h(height) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.83, 0.9, 0.95);
        cairo_paint(cr);
    }
    void write(const std::string& path) {
        cairo_surface_write_to_png(surface, path.c_str());
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        std::printf("wrote %s\n", path.c_str());
    }
};

void label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.3);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// The whole girl on the canvas (plus the area right of it in the full-size layout, where her
// right eye lies off screen), with the window's edge drawn in red.
void restSheet(const std::string& out, int girl, View view) {
    const int width = view == View::FullSize ? 1120 : 768;
    Sheet sheet(width, 1024);
    cairo_t* cr = sheet.cr;
    cairo_translate(cr, 0, 1024);
    cairo_scale(cr, 1, -1);
    drawGirl(cr, girl, view, Pose{});
    cairo_rectangle(cr, 1, 1, 766, 1022);
    cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    sheet.write(out);
}

// Tiles of one region of the face (mirror positions at full size), one tile per pose.
void stripSheet(const std::string& out, int girl, double x0, double y0, double w, double h,
                const std::vector<std::pair<std::string, Pose>>& poses, int columns) {
    const int rows = static_cast<int>((poses.size() + columns - 1) / columns);
    const int tw = static_cast<int>(w), th = static_cast<int>(h) + 30;
    Sheet sheet(tw * columns, th * rows);
    for (std::size_t k = 0; k < poses.size(); ++k) {
        const int col = static_cast<int>(k) % columns, row = static_cast<int>(k) / columns;
        cairo_t* cr = sheet.cr;
        cairo_save(cr);
        cairo_rectangle(cr, col * tw + 2, row * th + 30, tw - 4, th - 32);
        cairo_clip(cr);
        cairo_translate(cr, col * tw - x0, row * th + 30 + y0 + h);
        cairo_scale(cr, 1, -1);
        drawGirl(cr, girl, View::MirrorUnscaled, poses[k].second);
        cairo_restore(cr);
        label(cr, col * tw + 8, row * th + 24, poses[k].first);
    }
    sheet.write(out);
}

int idx(const char* pattern) {
    return rigPartIndex(pattern);
}

std::string frame(const char* pattern, int girl, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, girl, n);
    return buf;
}

// End pose of an expression: lips frame, eyelid frames, eyebrow picture and offsets.
struct Expression {
    const char* name;
    double faceK;
    int lips, lidL, lidR, brow;
    double browL[2], browR[2];
    double hair, ear, nose, eyeball;
    double eyesUp; // eye whites and eyelid strips (the happy face lifts them by 5)
    double ballL[2], ballR[2];
};

const Expression kExpressions[] = {
    {"Normal", 1, 14, 5, 5, 6, {0, 0}, {0, 0}, 0, 0, 0, 0, 0, {0, 0}, {0, 0}},
    {"Happy", 1.05, 17, 1, 1, 5, {0, 15}, {0, 15}, 10, 5, 3, 5, 5, {0, 0}, {0, 0}},
    {"sad", 1.015, 5, 6, 6, 5, {0, 0}, {0, 0}, 0, -5, 0, -10, 0, {0, 0}, {0, 0}},
    {"tired", 0.995, 10, 5, 5, 6, {0, -5}, {0, -5}, -10, -5, 0, -10, 0, {0, 0}, {0, 0}},
    {"Confused", 0.995, 11, 16, 16, 5, {0, 0}, {0, 0}, -5, 0, 0, 0, 0, {-17, -1}, {-17, -1}},
    {"Weired", 0.995, 13, 15, 15, 3, {0, -5}, {0, -5}, -10, -7, -4, -15, 0, {0, 0}, {0, 0}},
    {"Hit", 0.995, 13, 15, 15, 6, {5, -7}, {-10, -5}, -15, -10, -10, 0, 0, {0, 0}, {0, 0}},
    {"BlinkingEye", 0.995, 14, 5, 5, 5, {0, 0}, {0, 0}, -5, 0, 0, 0, 0, {0, 0}, {0, 0}},
    {"LeftEyeClose", 0.995, 12, 1, 15, 5, {5, -5}, {-5, -5}, -2, -10, -10, 0, 0, {0, 0}, {0, 0}},
    {"RightEyeClose", 0.995, 12, 15, 1, 3, {5, 5}, {5, 5}, -5, -10, -10, 0, 0, {0, 0}, {0, 0}},
    {"LeftEye (1)", 1.05, 14, 5, 5, 5, {0, 10}, {0, -10}, 0, 0, 0, 0, 0, {-7, 7}, {-7, 7}},
    {"RightEye (1)", 1.05, 14, 5, 5, 5, {0, -5}, {0, 5}, 2, 0, 0, 0, 0, {13.5, -7}, {13.5, -7}},
};

Pose expressionPose(const Expression& e, int girl) {
    Pose p;
    p.faceK = e.faceK;
    p.pictures[idx("char%d_lips_14.png")] = frame("char%d_lips_%d.png", girl, e.lips);
    p.pictures[idx("char%d_eye_ani_L_5.png")] = frame("char%d_eye_ani_L_%d.png", girl, e.lidL);
    p.pictures[idx("char%d_eye_ani_R_5.png")] = frame("char%d_eye_ani_R_%d.png", girl, e.lidR);
    p.pictures[idx("char%d_eyebrow_L_5.png")] = frame("char%d_eyebrow_L_%d.png", girl, e.brow);
    p.pictures[idx("char%d_eyebrow_R_5.png")] = frame("char%d_eyebrow_R_%d.png", girl, e.brow);
    p.offsets[idx("char%d_eyebrow_L_5.png")] = {e.browL[0], e.browL[1]};
    p.offsets[idx("char%d_eyebrow_R_5.png")] = {e.browR[0], e.browR[1]};
    p.offsets[idx("char%d_Back-Hair.png")] = {0, e.hair};
    p.offsets[idx("char%d_Top-Hair.png")] = {0, e.hair};
    p.offsets[idx("char%d_ear_L.png")] = {0, e.ear};
    p.offsets[idx("char%d_ear_R.png")] = {0, e.ear};
    p.offsets[idx("char%d_nose.png")] = {0, e.nose};
    for (const char* part : {"char%d_white_part_L.png", "char%d_white_part_R.png",
                             "char%d_eye_ani_L_5.png", "char%d_eye_ani_R_5.png"}) {
        p.offsets[idx(part)] = {0, e.eyesUp};
    }
    p.offsets[idx("char%d_eyeball_L.png")] = {e.ballL[0], e.eyeball + e.eyesUp + e.ballL[1]};
    p.offsets[idx("char%d_eyeball_R.png")] = {e.ballR[0], e.eyeball + e.eyesUp + e.ballR[1]};
    return p;
}

// One picture placed as a scene places a sprite: canvas position, anchor, clockwise rotation
// and its scale expressed as canvas factors (1 = the picture's pixel size on the canvas).
struct Placed {
    const char* name;
    double x, y, fx, fy, ax, ay, rotation;
};

// Drawn as a 320 x 480 window shows it (at twice its size): the canvas stretched per axis.
void sceneSheet(const std::string& out, const std::vector<Placed>& items) {
    Sheet sheet(640, 960);
    cairo_t* cr = sheet.cr;
    cairo_translate(cr, 0, 960);
    cairo_scale(cr, 640.0 / 768.0, -960.0 / 1024.0);
    for (const Placed& it : items) {
        cairo_surface_t* s = picture(it.name);
        if (s == nullptr) continue;
        const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const double cw = w * it.fx, ch = h * it.fy;
        cairo_save(cr);
        cairo_translate(cr, it.x, it.y);
        cairo_rotate(cr, -it.rotation * M_PI / 180.0);
        cairo_translate(cr, -it.ax * cw, (1 - it.ay) * ch);
        cairo_scale(cr, cw / w, -ch / h);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    sheet.write(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mendora_contact ASSET_DIR OUT_DIR\n");
        return 2;
    }
    assetDir = argv[1];
    const std::string out = argv[2];
    // The title screen once its intro has ended, and the character choice between two waves.
    const double ux = kS / kSx, uy = kS / kSy; // the mean factor s as canvas factors
    sceneSheet(out + "/scene_title.png",
               {{"MainScreenBg.png", 384, 512, 1, 1, 0.5, 0.5, 0},
                {"MainScreen_Sun.png", 69, 912, ux, uy, 0.5, 0.5, 0},
                {"MainScreen_Clowd.png", 250, 863, 1, 1, 0.5, 0.5, 0},
                {"MainScreen_Clowd.png", 620, 863, 1, 1, 0.5, 0.5, 0},
                {"MainScreen_Hospital.png", 384, 650, 1, 1, 0.5, 0.5, 0},
                {"MainScreen_Title.png", 384, 760, 1, 1, 0.5, 0.5, 0},
                {"MainScreen_Img2.png", 575, 492, ux, uy, 0.5, 0.5, 0},
                {"playarea_fork_skin.png", 303, 637, 0.6 * ux, 0.6 * uy, 0.5, 0.5, -45},
                {"MainScreen_Injection.png", 305, 640, 1, 1, 0.5, 1, 135},
                {"MainScreen_Shower.png", 547, 655, 1, 1, 1, 0, 0},
                {"MainScreen_Dryer.png", 678, 731, 1, 1, 1, 0, 0},
                {"MainScreen_Bandage.png", 670, 599, 1, 1, 0.5, 0.5, 0},
                {"Play_BTN.png", 384, 362, ux, uy, 0.5, 0.5, 0},
                {"MainScreen_Ice.png", 413, 790, 1, 1, 0.5, 0.5, 0},
                {"BTN_Soundon.png", 90 + 135, 970, 1, 0.8, 0.5, 0.5, 0},
                {"BTN_Share.png", 90 + 270, 970, 1, 0.8, 0.5, 0.5, 0},
                {"BTN_Setting.png", 90, 970, 1, 0.8, 0.5, 0.5, 0}});
    sceneSheet(out + "/scene_choice.png",
               {{"level_bg.png", 384, 512, 1, 1, 0.5, 0.5, 0},
                {"char_1_3.png", 210, 412, 0.75 * ux, 0.75 * uy, 0.5, 0.5, 0},
                {"char_2_9.png", 570, 412, 0.75 * ux, 0.75 * uy, 0.5, 0.5, 0},
                {"Level_Screen_Back.png", 100, 874, ux, uy, 0.5, 0.5, 0}});
    for (int girl : {1, 2}) {
        // The eleven idle frames side by side, at half their pixel size.
        Sheet sheet(11 * 225, 460);
        for (int n = 1; n <= 11; ++n) {
            const std::string name =
                "char_" + std::to_string(girl) + "_" + std::to_string(n) + ".png";
            cairo_surface_t* s = picture(name);
            if (s == nullptr) continue;
            cairo_save(sheet.cr);
            cairo_translate(sheet.cr, (n - 1) * 225, 30);
            cairo_scale(sheet.cr, 0.5, 0.5);
            cairo_set_source_surface(sheet.cr, s, 0, 0);
            cairo_paint(sheet.cr);
            cairo_restore(sheet.cr);
            label(sheet.cr, (n - 1) * 225 + 8, 24, std::to_string(n));
        }
        sheet.write(out + "/frames_choice_girl" + std::to_string(girl) + ".png");
    }
    for (int girl : {1, 2}) {
        const std::string g = "girl" + std::to_string(girl);
        restSheet(out + "/rig_full_" + g + ".png", girl, View::FullSize);
        restSheet(out + "/rig_mirror_" + g + ".png", girl, View::Mirror);

        std::vector<std::pair<std::string, Pose>> lips, lids, brows, faces;
        for (int n : {14, 15, 16, 17, 5, 7, 8, 9, 10, 11, 12, 13}) {
            Pose p;
            p.pictures[idx("char%d_lips_14.png")] = frame("char%d_lips_%d.png", girl, n);
            lips.push_back({"lips " + std::to_string(n), p});
        }
        stripSheet(out + "/frames_lips_" + g + ".png", girl, 620, 440, 250, 190, lips, 6);
        for (int n : {5, 6, 7, 8, 9, 10, 4, 3, 2, 1, 13, 14, 15, 16}) {
            Pose p;
            p.pictures[idx("char%d_eye_ani_L_5.png")] = frame("char%d_eye_ani_L_%d.png", girl, n);
            p.pictures[idx("char%d_eye_ani_R_5.png")] = frame("char%d_eye_ani_R_%d.png", girl, n);
            lids.push_back({"eyelids " + std::to_string(n), p});
        }
        stripSheet(out + "/frames_eyelids_" + g + ".png", girl, 520, 630, 440, 230, lids, 4);
        for (int n : {6, 5, 3}) {
            Pose p;
            p.pictures[idx("char%d_eyebrow_L_5.png")] = frame("char%d_eyebrow_L_%d.png", girl, n);
            p.pictures[idx("char%d_eyebrow_R_5.png")] = frame("char%d_eyebrow_R_%d.png", girl, n);
            brows.push_back({"eyebrows " + std::to_string(n), p});
        }
        stripSheet(out + "/frames_eyebrows_" + g + ".png", girl, 520, 630, 440, 230, brows, 3);
        for (const Expression& e : kExpressions) faces.push_back({e.name, expressionPose(e, girl)});
        stripSheet(out + "/expressions_" + g + ".png", girl, 440, 400, 600, 640, faces, 4);
    }
    releasePictures();
    return 0;
}
