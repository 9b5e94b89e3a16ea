#include "Session.h"

#include <algorithm>

#include "ScriptError.h"

namespace kelvo::sim {

Session::Session(std::ostream& out) : transcript(out) {
    RegisterHostServices(host, transcript);
    platform.OnMessage(
        [this](const std::string& text) { transcript.Line("message " + Quoted(text)); });
}

Session::~Session() {
    transcript.Close();
    current_ = nullptr;
    instances_.clear();
}

Instance* Session::Find(const std::string& name) {
    for (const auto& instance : instances_) {
        if (instance->name == name) {
            return instance.get();
        }
    }
    return nullptr;
}

void Session::Create(const std::string& name) {
    if (Find(name)) {
        throw ScriptError("instance " + QuotedToken(name) + " exists already");
    }
    auto instance = std::make_unique<Instance>();
    instance->name = name;
    instance->backend = platform.CreateBackend();
    instance->maske = std::make_unique<KelvoEingabemaske>(instance->backend);
    // The keypad owns its handlers, and no script line runs inside an event, so they may name it.
    KelvoEingabemaske* maske = instance->maske.get();
    auto hear = [this, maske](const char* event) {
        return [this, maske, event] {
            transcript.Line(std::string("event ") + event +
                            " Variable=" + (maske->Variable() ? "set" : "none"));
        };
    };
    maske->OnEingabeAenderung(hear("EingabeAenderung"));
    maske->OnEingabeFertig(hear("EingabeFertig"));
    instances_.push_back(std::move(instance));
    current_ = instances_.back().get();
}

void Session::Use(const std::string& name) {
    Instance* instance = Find(name);
    if (!instance) {
        throw ScriptError("no instance " + QuotedToken(name));
    }
    current_ = instance;
}

void Session::Terminate() {
    Instance& instance = Current();
    current_ = nullptr;
    // Taken out of the list first, so the instance is gone for the script while it ends.
    const auto it = std::find_if(instances_.begin(), instances_.end(),
                                 [&](const auto& p) { return p.get() == &instance; });
    std::unique_ptr<Instance> ending = std::move(*it);
    instances_.erase(it);
    ending->maske.reset();
}

Instance& Session::Current() {
    if (!current_) {
        throw ScriptError("no current instance");
    }
    return *current_;
}

const std::shared_ptr<HostField>& Session::Field() {
    if (!field) {
        throw ScriptError("no field");
    }
    return field;
}

}  // namespace kelvo::sim
