#pragma once
#include "ScriptParser.h"
#include <iosfwd>
#include <string>
#include <vector>

// Every command runs through the toolkit's person-and-screen driver (ScreenDriver) or on
// the disk, so a script runs over any toolkit's front end, except where it names what only
// POSIX or Linux have: these commands, which name POSIX error and call names or Linux's
// disks. A script that uses none of them is toolkit-neutral.
const std::vector<std::string>& PosixOnlyCommands();

// The POSIX-only commands a script uses, each once, in the order they first come.
std::vector<std::string> PosixOnlyCommandsIn(const ParsedScript& script);

// Why the script cannot run on this host: the commands it uses that the host lacks
// (CommandsAbsentHere), each with why; "" when it can run.
std::string WhyNotRunnableHere(const ParsedScript& script);

// `scenario-runner --neutral FILE...`: prints "neutral FILE" or "posix FILE: COMMAND..." for
// each file; 0 when every file could be read and uses only commands the runner knows.
int PrintScriptKinds(const std::vector<std::string>& paths, std::ostream& out);
