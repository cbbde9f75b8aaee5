/*
 * Turns an authored description, which refers to states, clips and parameters by name, into a
 * read-only controller that refers to them by index. The Add helpers append entries to the
 * description, Validate lists its problems as text, and Build throws if there are any. Build
 * depends on that check: it uses the looked-up indices without testing them again. States are
 * resolved before transitions, because a transition timed to the end of its state needs that
 * state's clip length and speed.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// --- authoring helpers ---

AnimatorParameter& AnimatorControllerDesc::AddFloat(const std::string& n, float value) {
    // The reference points into the parameters vector, so adding another parameter may move the
    // storage and leave it dangling; finish with it first.
    return parameters.emplace_back(AnimatorParameter{n, AnimatorParameterType::Float, value});
}

AnimatorParameter& AnimatorControllerDesc::AddBool(const std::string& n, bool value) {
    // A bool is kept as 1 or 0 in the same float default as the other types, which lets the
    // animator hold all values in one list.
    return parameters.emplace_back(AnimatorParameter{n, AnimatorParameterType::Bool, value ? 1.0f : 0.0f});
}

AnimatorParameter& AnimatorControllerDesc::AddTrigger(const std::string& n) {
    return parameters.emplace_back(AnimatorParameter{n, AnimatorParameterType::Trigger, 0});
}

// Leaves the blend list empty, which is how CheckState and Build recognise a state that plays a
// single clip.
AnimatorStateDesc& AnimatorControllerDesc::AddState(const std::string& n, const std::string& clip,
                                                    float speed) {
    AnimatorStateDesc s;
    s.name = n;
    s.clip = clip;
    s.speed = speed;
    // As with parameters, the returned reference lasts only until another state is added.
    return states.emplace_back(std::move(s));
}

// The children must already be in order of rising threshold: nothing sorts them here, and
// CheckState rejects any other order.
AnimatorStateDesc& AnimatorControllerDesc::AddBlendState(const std::string& n, const std::string& parameter,
                                                         std::vector<BlendChild> children) {
    AnimatorStateDesc s;
    s.name = n;
    s.blendParameter = parameter;
    s.blend = std::move(children);
    return states.emplace_back(std::move(s));
}

// An empty from means any state. Build sees that the condition's parameter is a trigger and lists
// it for clearing when the transition fires.
AnimatorTransitionDesc& AnimatorControllerDesc::AddTriggerTransition(const std::string& from,
                                                                     const std::string& to,
                                                                     const std::string& trigger,
                                                                     float duration) {
    AnimatorTransitionDesc t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({AnimatorConditionMode::If, trigger, 0});
    t.duration = duration;
    return transitions.emplace_back(std::move(t));
}

AnimatorTransitionDesc& AnimatorControllerDesc::AddBoolTransition(const std::string& from,
                                                                  const std::string& to,
                                                                  const std::string& parameter, bool value,
                                                                  float duration) {
    AnimatorTransitionDesc t;
    t.from = from;
    t.to = to;
    // A false value becomes IfNot, so the transition fires while the bool is off. The threshold of
    // 0 is not read for either mode.
    t.conditions.push_back({value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, parameter, 0});
    t.duration = duration;
    return transitions.emplace_back(std::move(t));
}

// The exit time cannot be set yet because the clip's length is not known here; exitAtEnd asks
// Build to work it out so that the fade finishes with the clip.
AnimatorTransitionDesc& AnimatorControllerDesc::AddReturnAtEnd(const std::string& from, const std::string& to,
                                                               float duration) {
    AnimatorTransitionDesc t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitAtEnd = true;
    t.duration = duration;
    return transitions.emplace_back(std::move(t));
}

// --- checking and resolving ---

namespace {

// Returns the first match, or -1 for none. Validate relies on getting the first one to detect
// duplicates.
int IndexOf(const std::vector<AnimatorParameter>& params, const std::string& n) {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == n) return static_cast<int>(i);
    return -1;
}

int IndexOf(const std::vector<AnimatorStateDesc>& states, const std::string& n) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Appends each problem and carries on, so an author sees them all in one run.
void CheckState(const AnimatorControllerDesc& d, const AnimatorStateDesc& s, const std::string& who,
                std::vector<std::string>& out) {
    std::string at = who + " state \"" + s.name + "\"";
    if (s.name.empty()) out.push_back(who + ": a state without a name");
    // The negated comparison catches NaN as well as negative speeds, and isfinite catches
    // infinity. Zero is allowed and holds the state still.
    if (!(s.speed >= 0) || !std::isfinite(s.speed)) out.push_back(at + ": speed must be 0 or more");
    auto checkClip = [&](const std::string& clip) {
        // Without a clip library this check is skipped, since Validate already reports the missing
        // library once.
        if (d.clips && !d.clips->Find(clip))
            out.push_back(at + ": no clip \"" + clip + "\" in the clip library");
    };
    if (s.blend.empty()) {
        if (s.clip.empty())
            out.push_back(at + ": neither a clip nor blend children");
        else
            checkClip(s.clip);
        return;
    }
    int p = IndexOf(d.parameters, s.blendParameter);
    if (p < 0)
        out.push_back(at + ": blend parameter \"" + s.blendParameter + "\" is not a parameter");
    else if (d.parameters[p].type != AnimatorParameterType::Float)
        out.push_back(at + ": blend parameter \"" + s.blendParameter + "\" is not a float");
    for (size_t i = 0; i < s.blend.size(); ++i) {
        checkClip(s.blend[i].clip);
        // Equal thresholds are refused as well: the animator divides by the gap between neighbours
        // when it blends. A NaN on either side also fails the comparison.
        if (i > 0 && !(s.blend[i - 1].threshold < s.blend[i].threshold))
            out.push_back(at + ": blend thresholds must rise (child " + std::to_string(i) + ")");
    }
}

void CheckTransition(const AnimatorControllerDesc& d, const AnimatorTransitionDesc& t, size_t index,
                     const std::string& who, std::vector<std::string>& out) {
    // The index is the transition's position in the description, which tells apart several
    // transitions between the same two states.
    std::string at = who + " transition " + std::to_string(index) + " (\"" +
                     (t.from.empty() ? "any" : t.from) + "\" to \"" + t.to + "\")";
    if (!t.from.empty() && IndexOf(d.states, t.from) < 0) out.push_back(at + ": no state \"" + t.from + "\"");
    if (IndexOf(d.states, t.to) < 0) out.push_back(at + ": no state \"" + t.to + "\"");
    if (!(t.duration >= 0) || !std::isfinite(t.duration)) out.push_back(at + ": duration must be 0 or more");
    // An exit time alone is not enough here, because the transition is tested in whatever state is
    // playing and would fire from each one that reached that time.
    if (t.from.empty() && t.conditions.empty())
        out.push_back(at + ": an any-state transition needs a condition");
    if (!t.hasExitTime && t.conditions.empty()) out.push_back(at + ": neither a condition nor an exit time");
    for (const AnimatorCondition& c : t.conditions) {
        int p = IndexOf(d.parameters, c.parameter);
        if (p < 0) {
            out.push_back(at + ": condition on \"" + c.parameter + "\", which is not a parameter");
            // Moves on at once because the type lookup below would otherwise index with -1.
            continue;
        }
        AnimatorParameterType type = d.parameters[p].type;
        bool numeric = c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less;
        // Floats take only Greater and Less, bools take If and IfNot, and triggers take only If.
        if (numeric != (type == AnimatorParameterType::Float) ||
            (c.mode == AnimatorConditionMode::IfNot && type == AnimatorParameterType::Trigger))
            out.push_back(at + ": condition does not suit the type of \"" + c.parameter + "\"");
    }
}

// Unlike the animator's own length, this picks one clip instead of averaging. With thresholds 0,
// 2, 6 and a default of 3 it takes the second clip; a default below the first threshold takes the
// first.
float StateLength(const AnimatorController::State& s, const std::vector<AnimatorParameter>& params) {
    if (s.clips.empty()) return 0;
    if (s.blendParameter < 0) return s.clips[0].clip->length;
    // The length at the parameter's default: good enough for an exit time.
    float v = params[s.blendParameter].defaultValue;
    size_t i = 0;
    while (i + 1 < s.thresholds.size() && s.thresholds[i + 1] <= v) ++i;
    return s.clips[i].clip->length;
}

}  // namespace

std::vector<std::string> AnimatorController::Validate(const AnimatorControllerDesc& d) {
    std::vector<std::string> out;
    std::string who = "animator controller \"" + d.name + "\"";
    // The skeleton's own problems are added with the controller's name in front, so the combined
    // message still shows where they came from.
    if (!d.skeleton)
        out.push_back(who + ": no skeleton");
    else
        for (const std::string& p : d.skeleton->Validate()) out.push_back(who + ": " + p);
    if (!d.clips) out.push_back(who + ": no clip library");
    if (d.states.empty()) out.push_back(who + ": no states");
    // An empty default is allowed; Build then starts with the first state.
    if (!d.defaultState.empty() && IndexOf(d.states, d.defaultState) < 0)
        out.push_back(who + ": default state \"" + d.defaultState + "\" is not a state");
    for (size_t i = 0; i < d.parameters.size(); ++i) {
        const std::string& n = d.parameters[i].name;
        if (n.empty()) out.push_back(who + ": a parameter without a name");
        // The lookup finds the first holder of a name, so only later copies differ from their own
        // index. For A, B, A the entry at 2 finds 0 and is reported.
        if (IndexOf(d.parameters, n) != static_cast<int>(i))
            out.push_back(who + ": parameter \"" + n + "\" appears twice");
    }
    for (size_t i = 0; i < d.states.size(); ++i) {
        if (IndexOf(d.states, d.states[i].name) != static_cast<int>(i))
            out.push_back(who + ": state \"" + d.states[i].name + "\" appears twice");
        CheckState(d, d.states[i], who, out);
    }
    for (size_t i = 0; i < d.transitions.size(); ++i) CheckTransition(d, d.transitions[i], i, who, out);
    return out;
}

// Throws std::invalid_argument with the problems joined by "; ", so no partly built controller is
// returned. Past that point the skeleton, the library and the names looked up are known to exist.
std::shared_ptr<const AnimatorController> AnimatorController::Build(const AnimatorControllerDesc& d) {
    std::vector<std::string> problems = Validate(d);
    if (!problems.empty()) {
        std::string msg;
        for (const std::string& p : problems) msg += (msg.empty() ? "" : "; ") + p;
        throw std::invalid_argument(msg);
    }
    std::shared_ptr<AnimatorController> c(new AnimatorController());
    c->name_ = d.name;
    c->skeleton_ = d.skeleton;
    c->parameters_ = d.parameters;
    c->defaultState_ = d.defaultState.empty() ? 0 : IndexOf(d.states, d.defaultState);
    for (const AnimatorStateDesc& sd : d.states) {
        State s;
        s.name = sd.name;
        s.speed = sd.speed;
        if (sd.blend.empty()) {
            s.clips.push_back(BindClip(d.clips->Find(sd.clip), *d.skeleton));
        } else {
            // clips and thresholds are filled in step, so one index refers to a clip and its
            // threshold.
            s.blendParameter = IndexOf(d.parameters, sd.blendParameter);
            for (const BlendChild& ch : sd.blend) {
                s.clips.push_back(BindClip(d.clips->Find(ch.clip), *d.skeleton));
                s.thresholds.push_back(ch.threshold);
            }
        }
        c->states_.push_back(std::move(s));
    }
    for (const AnimatorTransitionDesc& td : d.transitions) {
        Transition t;
        t.from = td.from.empty() ? -1 : IndexOf(d.states, td.from);
        t.to = IndexOf(d.states, td.to);
        for (const AnimatorCondition& cd : td.conditions) {
            int p = IndexOf(d.parameters, cd.parameter);
            t.conditions.push_back({cd.mode, p, cd.threshold});
            // Kept as a separate list so that firing a transition can clear its triggers without
            // looking at parameter types again.
            if (d.parameters[p].type == AnimatorParameterType::Trigger) t.triggers.push_back(p);
        }
        t.hasExitTime = td.hasExitTime;
        t.exitTime = td.exitTime;
        t.duration = td.duration;
        t.canTransitionToSelf = td.canTransitionToSelf;
        // Places the start of the fade so that it ends with the clip. For 2 s at speed 1.5 and a
        // 0.4 s fade, the fade takes 0.4 * 1.5 / 2 = 0.3 of the pass, so the exit time is 0.7. A
        // fade longer than the clip gives 0 and may start at once; zero length or speed gives 1. A
        // transition from any state keeps its authored exit time, having no single clip to
        // measure.
        if (td.exitAtEnd && t.from >= 0) {
            float len = StateLength(c->states_[t.from], c->parameters_);
            float speed = c->states_[t.from].speed;
            float fade = len > 0 && speed > 0 ? td.duration * speed / len : 0;
            t.exitTime = std::max(0.0f, 1.0f - fade);
        }
        c->transitions_.push_back(std::move(t));
    }
    // The lists hold pointers to elements of transitions_, so they are filled only after the last
    // push_back, which could move those elements. Each list keeps the order of the description,
    // and the animator takes the first transition that can fire.
    c->fromState_.resize(c->states_.size());
    for (const Transition& t : c->transitions_)
        (t.from < 0 ? c->fromAny_ : c->fromState_[t.from]).push_back(&t);
    return c;
}

int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The result is also the parameter's position in the animator's list of values, so the order of
// parameters must not change once the controller is built.
int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
