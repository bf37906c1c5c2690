#pragma once
// How the text-command scanners name a memory: by three digits, so memory 1000 goes as "000".
// The transfer families and the trunk-tracker panel's live edits both name memories this way.

// A memory as the commands name it, by three digits: memory 1000 is 000.
constexpr unsigned CommandMemory(unsigned memory) {
    return memory % 1000;
}
