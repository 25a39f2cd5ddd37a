/*
 * Reads numbers that may lie in the key-value store as an int or as text, and holds them in a
 * range. The public reads ask HasKey first, then StoredInt, and turn to GetString only when no int
 * is found. ReadInt and ReadDouble pass a changed value to a Repair method that logs it and
 * overwrites the key, so these const reads can write to the store; Peek does not.
 */
#include "player/StoredValueReader.h"

#include "core/NumberText.h"
#include "core/StoredNumber.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace tapquest {

namespace {

// Enough of a damaged text to recognise it; the rest would only flood the log.
constexpr std::size_t SHOWN_TEXT_LENGTH = 40;

// The stored text as the log shows it: quoted, shortened, control bytes escaped.
std::string QuotedText(const std::string& text) {
    std::string shown = "the text \"";
    for (std::size_t i = 0; i < text.size() && i < SHOWN_TEXT_LENGTH; ++i) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // byte without this cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += text[i];
        }
    }
    if (text.size() > SHOWN_TEXT_LENGTH) {
        shown += "...";
    }
    return shown + "\"";
}

std::string IntText(int value) {
    return "the int " + std::to_string(value);
}

void Report(const std::string& key, const std::string& read, const std::string& used) {
    platform::Log::Warn("Repaired saved value " + key + ": read " + read + ", using " + used);
}

} // namespace

StoredValueReader::StoredValueReader(platform::KeyValueStore& store) : store_(store) {}

// The store answers a read of the other form with the fallback, so an int is the value two
// different fallbacks cannot change.
std::optional<int> StoredValueReader::StoredInt(const std::string& key) const {
    // A stored 7 answers 7 twice and a stored 0 answers 0 twice, while text answers 0 and then 1.
    // An absent key looks like text here, which is why the callers test HasKey first.
    const int value = store_.GetInt(key, 0);
    if (value != store_.GetInt(key, 1)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> StoredValueReader::Peek(const std::string& key) const {
    if (!store_.HasKey(key)) {
        return std::nullopt;
    }
    if (const std::optional<int> whole = StoredInt(key)) {
        return static_cast<double>(*whole);
    }
    return StoredNumber::TryParse(store_.GetString(key));
}

int StoredValueReader::ReadInt(const std::string& key, int min, int max) const {
    // The 0 for an absent key skips the clamp, even when min is above 0, and nothing is written.
    if (!store_.HasKey(key)) {
        return 0;
    }
    if (const std::optional<int> whole = StoredInt(key)) {
        const int used = std::clamp(*whole, min, max);
        if (used != *whole) {
            RepairInt(key, IntText(*whole), used);
        }
        return used;
    }
    const std::string text = store_.GetString(key);
    const double value = StoredNumber::TryParse(text).value_or(0.0);
    const int used = std::clamp(NumberText::TruncateToInt(value), min, max);
    // Text is the wrong form for this key, so it is replaced even when its number is in range:
    // "12.9" in [0, 100] is written back as the int 12.
    RepairInt(key, QuotedText(text), used);
    return used;
}

double StoredValueReader::ReadDouble(const std::string& key, double min, double max) const {
    if (!store_.HasKey(key)) {
        return 0.0;
    }
    if (const std::optional<int> whole = StoredInt(key)) {
        const double used = std::clamp(static_cast<double>(*whole), min, max);
        // Unlike in ReadInt, an int is the wrong form here, so even one in range is rewritten as
        // text.
        RepairDouble(key, IntText(*whole), used);
        return used;
    }
    const std::string text = store_.GetString(key);
    const std::optional<double> value = StoredNumber::TryParse(text);
    const double used = std::clamp(value.value_or(0.0), min, max);
    // Readable text in range is left exactly as stored, even if StoredNumber::Format would spell
    // it differently.
    if (!value || used != *value) {
        RepairDouble(key, QuotedText(text), used);
    }
    return used;
}

void StoredValueReader::RepairInt(const std::string& key, const std::string& read, int used) const {
    Report(key, read, std::to_string(used));
    store_.SetInt(key, used);
}

void StoredValueReader::RepairDouble(const std::string& key, const std::string& read,
                                     double used) const {
    const std::string text = StoredNumber::Format(used);
    Report(key, read, text);
    store_.SetString(key, text);
}

} // namespace tapquest
