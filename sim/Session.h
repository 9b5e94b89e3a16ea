#pragma once

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "HostField.h"
#include "HostServices.h"
#include "Transcript.h"
#include "control/KelvoEingabemaske.h"
#include "headless/HeadlessBackend.h"
#include "headless/HeadlessPlatform.h"

namespace kelvo::sim {

// One control instance of the script.
struct Instance {
    std::string name;
    std::shared_ptr<headless::HeadlessBackend> backend;
    std::unique_ptr<KelvoEingabemaske> maske;
};

// Everything a script works on: the platform, the host's services and field, the instances.
// Members are declared so that the instances end first and the platform last.
class Session {
  public:
    explicit Session(std::ostream& out);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A new instance, which becomes the current one; its events go to the transcript.
    void Create(const std::string& name);
    void Use(const std::string& name);
    // Ends the current instance; there is none current afterwards.
    void Terminate();

    // Each fails with a ScriptError when there is none.
    Instance& Current();
    const std::shared_ptr<HostField>& Field();

    bool HasCurrent() const { return current_ != nullptr; }
    bool HasField() const { return field != nullptr; }

    headless::HeadlessPlatform platform;
    Transcript transcript;
    EinstellbareDienste host;
    std::shared_ptr<HostField> field;

  private:
    Instance* Find(const std::string& name);

    // The live ones, in creation order, and by name: a script may hold any number of them, under
    // names of any length, and finding one must not walk the others.
    std::list<Instance> instances_;
    std::unordered_map<std::string_view, std::list<Instance>::iterator> byName_;
    Instance* current_ = nullptr;
};

}  // namespace kelvo::sim
