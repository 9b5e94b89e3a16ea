#include "Session.h"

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
    byName_.clear();
    instances_.clear();
}

Instance* Session::Find(const std::string& name) {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &*it->second;
}

void Session::Create(const std::string& name) {
    if (Find(name)) {
        throw ScriptError("instance " + QuotedToken(name) + " exists already");
    }
    std::list<Instance> made(1);
    Instance* instance = &made.front();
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
    // The key is the instance's own name, and the node moves into the list without being copied,
    // so key and iterator stay valid while the instance lives.
    byName_.emplace(instance->name, made.begin());
    instances_.splice(instances_.end(), made);
    current_ = instance;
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
    const auto named = byName_.find(instance.name);
    std::list<Instance> ending;
    ending.splice(ending.end(), instances_, named->second);
    byName_.erase(named);
    ending.front().maske.reset();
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
