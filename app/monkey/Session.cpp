#include "Session.hpp"

#include "AppFactory.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"

#include "app/SceneCatalog.hpp"
#include "common/SceneSelfCheck.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace mendora::monkey {

namespace {
using launcher::kHeadlessFrame;

std::string className(const stagekit::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : mangled;
    std::free(name);
    return out;
}

// The event's kind as its script line names it.
std::string kindName(const StormEvent& e) {
    launcher::InputEvent bare;
    bare.kind = e.input.kind;
    const std::string line = launcher::InputScript::format(bare);
    const std::size_t start = line.find(' ') + 1;
    return line.substr(start, line.find(' ', start) - start);
}

bool finite(const stagekit::Node& n) {
    const stagekit::Vec2 p = n.getPosition();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(n.getScaleX()) &&
           std::isfinite(n.getScaleY()) && std::isfinite(n.getRotation());
}

// The first problem in the subtree: a transform that is not finite, or a scene part that says
// it is stuck.
std::string inspect(const stagekit::Node& node) {
    if (!finite(node)) return "transform: a " + className(node) + " has a non-finite transform";
    if (const auto* check = dynamic_cast<const SceneSelfCheck*>(&node)) {
        if (std::string reason = check->stuckReason(); !reason.empty())
            return "stuck: " + reason + " (" + className(node) + ")";
    }
    for (const stagekit::Ref<stagekit::Node>& child : node.getChildren())
        if (std::string problem = inspect(*child); !problem.empty()) return problem;
    return {};
}
// The nodes on the stage under node: its tree, and a transition's two scenes.
std::size_t onStage(const stagekit::Node& node) {
    std::size_t count = node.isRunning() ? 1 : 0;
    for (const stagekit::Ref<stagekit::Node>& child : node.getChildren()) count += onStage(*child);
    if (const auto* t = dynamic_cast<const stagekit::TransitionScene*>(&node)) {
        if (t->getInScene()) count += onStage(*t->getInScene());
        if (t->getOutScene()) count += onStage(*t->getOutScene());
    }
    return count;
}
} // namespace

std::unique_ptr<Session> Session::start(const SceneEntry& scene, stagekit::Size frame,
                                        std::string* error, bool keepScene) {
    std::unique_ptr<Session> self(new Session());
    self->scene_ = &scene;
    self->keep_ = keepScene;
    self->context_ = stagekit::HeadlessContext::create(int(frame.width), int(frame.height), error);
    if (!self->context_) return nullptr;
    self->now_ = launcher::kHeadlessStartMicros;
    stagekit::Clock::setSource([s = self.get()] { return s->now_; });
    launcher::InputScript::setBannerNative(bannerNative);
    // The scenes go to one another by name through the catalog, as in the launcher.
    useSceneCatalog();
    // The game starts as it always does (the title) and the scene replaces it at the first
    // frame, as a child would find it on the way.
    self->app_ = launcher::startApplication(self->context_.get(), frame, makeApplication);
    if (!self->app_) {
        if (error) *error = "the game did not start";
        return nullptr;
    }
    // As in the launcher's headless runs: frames are rasterised only when read (the sampled
    // draw check below).
    stagekit::Renderer::getInstance()->setDrawOnDemand(true);
    stagekit::Director::getInstance()->replaceScene(scene.make());
    return self;
}

Session::~Session() {
    stagekit::Director::reset();
    stagekit::Renderer::destroy();
    app_.reset();
    launcher::InputScript::setBannerNative({});
    stagekit::Clock::setSource({});
}

double Session::nextEventTime() const {
    // Frame n (from 1) gets what is due at (n - 1) frames; a quarter frame earlier, rounded
    // to a ten-thousandth of a second, is safely inside the same frame.
    const double t = double(frames_) * kHeadlessFrame - kHeadlessFrame / 4;
    return std::max(0.0, std::round(t * 1e4) / 1e4);
}

std::string Session::frame(const std::vector<StormEvent>& events) {
    for (const StormEvent& e : events) {
        if (e.input.kind == launcher::InputEvent::Kind::Background) background_ = true;
        if (e.input.kind == launcher::InputEvent::Kind::Foreground) background_ = false;
        ++kinds_[kindName(e)];
        ++eventsIn_[runningSceneName()];
        deliver(e);
    }
    events_ += static_cast<long>(events.size());
    quietFrames_ = events.empty() ? quietFrames_ + 1 : 0;
    now_ += static_cast<std::int64_t>(std::llround(kHeadlessFrame * 1e6));
    stagekit::Director::getInstance()->mainLoop(static_cast<float>(kHeadlessFrame));
    context_->present();
    ++frames_;
    noteScene();
    if (std::string problem = checkFrame(); !problem.empty()) return problem;
    if (keep_) keepScene();
    const bool fingers =
        !stagekit::Director::getInstance()->getTouchDispatcher()->activeTouches().empty();
    if (quietFrames_ == kCheckpointFrames && !fingers && !background_) return checkpoint();
    return {};
}

std::string Session::checkFrame() {
    stagekit::Director* director = stagekit::Director::getInstance();
    if (!director->getRunningScene()) return "frame: no scene is running";
    // Drawn first (the sampled frames: the first, then every kDrawnEvery-th), so that the GL
    // check sees the drawing's errors too.
    const bool drawn = frames_ % kDrawnEvery == 1;
    const bool drewSomething =
        !drawn || stagekit::Renderer::getInstance()->drawCallsLastFrame() != 0;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        char text[64];
        std::snprintf(text, sizeof text, "frame: GL error 0x%04x", static_cast<unsigned>(error));
        return text;
    }
    if (!drewSomething) return "frame: nothing was drawn";
    return {};
}

std::string Session::checkpoint() {
    stagekit::Director* director = stagekit::Director::getInstance();
    if (director->isPaused()) return "paused: the game stays paused in the foreground";
    stagekit::Scene* scene = director->getRunningScene();
    if (std::string problem = inspect(*scene); !problem.empty()) return problem;
    // A node on the stage that the running scene does not hold still gets touches and timers
    // without being seen: a scene that was dropped without leaving the stage.
    if (const std::size_t all = stagekit::Node::runningCount(), seen = onStage(*scene); all != seen)
        return "stage: " + std::to_string(all - seen) +
               " nodes are on the stage outside the running scene";
    growth_.add(LiveCounts::now());
    return {};
}

void Session::noteScene() {
    stagekit::Scene* running = stagekit::Director::getInstance()->getRunningScene();
    // Checked every frame, so a new scene at the address of a freed one is still seen as new:
    // the switch itself changes the pointer first.
    if (running == seen_) return;
    seen_ = running;
    if (const std::string name = runningSceneName(); !name.empty() && name != "transition")
        ++scenes_[name];
}

std::string Session::runningSceneName() {
    stagekit::Scene* running = stagekit::Director::getInstance()->getRunningScene();
    if (!running) return {};
    if (dynamic_cast<stagekit::TransitionScene*>(running)) return "transition";
    const auto& children = running->getChildren();
    return children.empty() ? className(*running) : className(*children.front());
}

void Session::keepScene() {
    // A transition on its way finishes first: the scene it brings in is the one play left
    // for, and replacing a transition midway would drop the scene it is leaving mid-exit.
    const std::string running = runningSceneName();
    if (running.empty() || running == "transition" || running == scene_->name) return;
    // Shown at the next frame; the events before it still reach the scene play went to.
    stagekit::Director::getInstance()->replaceScene(scene_->make());
    ++remade_;
}

std::string Session::summary() const {
    char head[160];
    const LiveCounts peak = growth_.peak();
    std::snprintf(
        head, sizeof head,
        "%ld frames (%.0f s of play), %zu checkpoints, at them at most %zu objects, %zu nodes, "
        "%zu textures (%.1f MiB); scenes:",
        frames_, double(frames_) * kHeadlessFrame, growth_.samples(), peak.objects, peak.nodes,
        peak.textures, double(peak.textureBytes) / (1 << 20));
    std::string out = head;
    for (const auto& [name, count] : scenes_) out += " " + name + " " + std::to_string(count);
    out += "; events:";
    for (const auto& [name, count] : kinds_) out += " " + name + " " + std::to_string(count);
    out += "; events in scenes:";
    for (const auto& [name, count] : eventsIn_) out += " " + name + " " + std::to_string(count);
    if (keep_) out += "; the scene made again " + std::to_string(remade_) + " times";
    return out;
}

} // namespace mendora::monkey
