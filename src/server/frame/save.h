#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/frame/save_codec.h"

namespace server {

/// A FIELDS struct that names the section of a save in which it is kept:
/// `static constexpr std::string_view sectionName = "tower";`
template <class T>
concept SaveSection = Record<T> && requires {
    T::sectionName;
};

/// One character's saved data: a section per feature, each decoded on first use.
class Save {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    Save() = default;
    explicit Save(Texts committed) : committed_(std::move(committed)) {}
    /// A copy holds copies of the decoded sections too, changes not yet committed among them.
    Save(const Save& other);
    Save& operator=(const Save& other);
    Save(Save&&) = default;
    Save& operator=(Save&&) = default;
    ~Save() = default;

    /// A section to change; a new character's has its defaults. The reference is good for one request.
    template <SaveSection T>
    T& section() {
        Decoded<T>& decoded = decode<T>();
        decoded.mayDiffer = true;
        return decoded.value;
    }

    /// A section to read only, which spares the search for changes.
    template <SaveSection T>
    const T& read() const {
        return decode<T>().value;
    }

    /// The sections that differ from their committed text.
    Texts changes() const;
    /// Takes the result of changes() as committed.
    void commit(Texts&& changes);
    /// Goes back to what was committed.
    void rollBack();
    /// Takes these texts as committed, in place of all that it held.
    void replace(Texts committed);
    /// Becomes a copy of `kept`, as assigning it would, but keeps what it has decoded beyond `kept` of the sections
    /// that are committed the same in both and unchanged here: decoding them again would give the same.
    void restoreFrom(const Save& kept);
    /// Rises whenever what is committed changes.
    int revision() const { return revision_; }

private:
    struct Section {
        virtual ~Section() = default;
        virtual std::string encode() const = 0;
        virtual std::unique_ptr<Section> copy() const = 0;
        bool mayDiffer = false;
    };

    template <class T>
    struct Decoded final : Section {
        std::string encode() const override {
            SaveWriter out;
            writeSave(out, value);
            return out.take();
        }
        std::unique_ptr<Section> copy() const override { return std::make_unique<Decoded>(*this); }
        T value;
    };

    template <class T>
    Decoded<T>& decode() const {
        auto found = decoded_.find(T::sectionName);
        if (found == decoded_.end()) {
            auto decoded = std::make_unique<Decoded<T>>();
            if (const auto text = committed_.find(T::sectionName); text != committed_.end())
                SaveNode::parse(text->second, [&](SaveNode root) { decoded->value = readSave<T>(root); });
            found = decoded_.emplace(T::sectionName, std::move(decoded)).first;
        }
        // The cast throws when two structs claim one name.
        return dynamic_cast<Decoded<T>&>(*found->second);
    }

    Texts committed_;
    int revision_ = 0;
    mutable std::map<std::string_view, std::unique_ptr<Section>> decoded_;
};

} // namespace server
