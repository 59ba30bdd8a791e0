#pragma once

#include "host/bridge/layers.h"
#include "host/scene/node.h"
#include "host/scene/touch.h"

#include <array>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace host {

/// The owner of every node: the layers, the clock, and whether the picture is out of date.
class Stage {
public:
    /// Without media the stage is closed: it still takes calls, but measures nothing.
    explicit Stage(Media* media);

    /// Makes a node without a parent.
    template <class T = Node, class... Args>
    T& make(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// A node can still be found while its own destructors run.
    Node* find(NodeId id) const;
    template <class T>
    T* find(NodeId id) const {
        return dynamic_cast<T*>(find(id));
    }
    /// As find, for a node that is about to change its looks.
    template <class T = Node>
    T* edit(NodeId id) {
        T* node = find<T>(id);
        if (node)
            redraw(*node);
        return node;
    }

    void attach(Node& parent, Node& child, int z = 0);
    void destroy(Node& node);
    void destroyChildren(Node& node);

    Node& root() const { return *root_; }
    Node& layer(Layer which) const { return *layers_[static_cast<size_t>(which)]; }
    size_t nodeCount() const { return nodes_.size(); }

    int64_t now() const { return now_; }
    /// Has the node's actions and advance() run on the coming frames.
    void wake(const Node& node) { awake_.push_back(node.id); }
    void advanceTo(int64_t tick);
    bool isAnimating() const;

    void redraw() { stale_ = true; }
    /// For a change in the looks of that node.
    void redraw(const Node& node) { node.ornament ? drift(node) : redraw(); }
    bool needsDraw() const { return stale_; }
    /// As redraw, for a change of that node's that can do with few frames. A node in a layer that the last frame left
    /// out, behind a full-screen backdrop, asks for none: the city's clouds drift on behind a screen that hides them,
    /// and the frame that shows them again, which a change in front brings, draws them where they are by then.
    void drift(const Node& node) {
        if (!isBehindBackdrop(node))
            drifted_ = true;
    }
    /// For a move that follows from the clock alone.
    void moved(const Node& node, bool slowly) { slowly || node.ornament ? drift(node) : redraw(); }
    bool hasDrifted() const { return drifted_; }
    void draw(Canvas& canvas);

    /// The pictures that nodes on the canvas or near it name, hidden or covered ones too: those that a coming frame
    /// or a short scroll may draw. The retained pictures count among them.
    std::unordered_set<std::string> picturesInReach() const;
    /// The size of a picture, or that of the marked box which stands for a missing one.
    Size pictureSize(const std::string& path) const;
    void preloadPicture(const std::string& path) const;
    /// Has a picture decoded before it is drawn, off this thread where the media can.
    void preparePicture(const std::string& path) const;
    /// The same for a picture that only a later frame draws: no frame waits for it.
    void preparePictureAhead(const std::string& path) const;
    void preparePictureSizes(const std::vector<std::string>& paths) const;
    double advanceOf(char32_t character, double fontSize) const;
    std::unique_ptr<Page> openPage(const std::string& address, double width) const;

    TouchInput touch;
    NodeId busyIndicator;
    NodeId floatingText;
    NodeId editedBox;
    bool editingAllowed = true;
    /// Pictures that stay decoded across screens, also while no node names them, until they are released.
    std::set<std::string> retainedPictures;

private:
    Node& adopt(std::unique_ptr<Node> node);
    bool isBehindBackdrop(const Node& node) const;
    static void detach(Node& node);
    void collectOrphans();

    Media* media_;
    std::unordered_map<uint64_t, std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::vector<NodeId> newborn_;
    /// The nodes woken for the coming frame, in any order and maybe twice; dead ones are passed over.
    std::vector<NodeId> awake_;
    /// Those of the frame in progress, kept to spare an allocation a frame.
    std::vector<NodeId> advancing_;
    Node* root_ = nullptr;
    std::array<Node*, static_cast<size_t>(Layer::Bar) + 1> layers_{};
    int64_t now_ = 0;
    bool stale_ = true;
    bool drifted_ = false;
    /// The backmost layer that the last frame drew; those behind it lie behind a full-screen backdrop.
    const Node* firstDrawnLayer_ = nullptr;
};

/// The one stage.
Stage& stage();
/// Puts a new, empty stage in its place.
void replaceStage(Media* media);

} // namespace host
