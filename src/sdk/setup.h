#pragma once

// Putting the SDK into an application: provide the services, call the first two, add or replace whatever
// resources the project wants otherwise, and call the third before the first scene loads.
namespace tuppence::mosk {

// Reads assets/config/MoskConfigs into the resources. A file that is absent or malformed counts as missing.
void RegisterConfigurations();

// Adds the templates of the seven modules and of their providers.
void RegisterModules();

// Creates the dispatcher and the core.
void StartSdk();

}  // namespace tuppence::mosk
