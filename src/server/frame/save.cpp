#include "server/frame/save.h"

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

void Save::rollBack() {
    std::erase_if(decoded_, [](const auto& entry) { return entry.second->mayDiffer; });
}

} // namespace server
