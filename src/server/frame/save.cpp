/*
 * Keeps a character's sections in two layers, the committed JSON texts and the structs decoded
 * from them. Handing out a section for change only flags it; changes() encodes the flagged ones,
 * and commit() stores that result and clears every flag, so an edit made between the two calls
 * would go unnoticed. rollBack() drops the flagged structs, and their next use decodes the
 * committed text again.
 */
#include "server/frame/save.h"

#include <optional>

namespace server {

Save::Save(const Save& other) : committed_(other.committed_), revision_(other.revision_) {
    for (const auto& [name, section] : other.decoded_)
        decoded_.emplace(name, section->copy());
}

Save& Save::operator=(const Save& other) {
    if (this == &other)
        return *this;
    committed_ = other.committed_;
    revision_ = other.revision_;
    decoded_.clear();
    for (const auto& [name, section] : other.decoded_)
        decoded_.emplace(name, section->copy());
    return *this;
}

Save::Texts Save::changes() const {
    Texts changed;
    for (const auto& [name, section] : decoded_) {
        if (!section->mayDiffer)
            continue;
        std::string text = section->encode();
        // A flagged section that encodes to its committed text is left out, while one with no
        // committed text is reported even if it holds only defaults.
        const auto committed = committed_.find(name);
        if (committed == committed_.end() || committed->second != text)
            changed.emplace(name, std::move(text));
    }
    return changed;
}

void Save::commit(Texts&& changes) {
    if (!changes.empty())
        ++revision_;
    for (auto& [name, text] : changes)
        committed_[name] = std::move(text);
    for (auto& [name, section] : decoded_)
        section->mayDiffer = false;
}

void Save::replace(Texts committed) {
    committed_ = std::move(committed);
    decoded_.clear();
    ++revision_;
}

void Save::restoreFrom(const Save& kept) {
    if (this == &kept)
        return;
    std::map<std::string_view, std::unique_ptr<Section>> decoded;
    for (const auto& [name, section] : kept.decoded_)
        decoded.emplace(name, section->copy());
    const auto textOf = [](const Texts& texts, std::string_view name) {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional<std::string_view>(found->second);
    };
    for (auto& [name, section] : decoded_) {
        // Must run before committed_ is overwritten below. A name missing from both texts counts
        // as the same, as both would decode to defaults.
        if (!section->mayDiffer && !decoded.contains(name) && textOf(committed_, name) == textOf(kept.committed_, name))
            decoded.emplace(name, std::move(section));
    }
    committed_ = kept.committed_;
    revision_ = kept.revision_;
    decoded_ = std::move(decoded);
}

void Save::rollBack() {
    std::erase_if(decoded_, [](const auto& entry) { return entry.second->mayDiffer; });
}

} // namespace server
