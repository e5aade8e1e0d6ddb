#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

/// A scroll view over any number of items, of which only those in view exist. Its provider is asked for each item as it
/// comes into view, takes one with NewItem, and fills all of it in: it may have shown another index before.
///
///     _list->SetProvider([this](int index) {
///         const auto slot = _list->NewItem<SlotMail>("SlotMail");
///         slot->SetData(_mails[index]);
///         return slot->GetNode();
///     });
///     _list->SetItemCount(std::ssize(_mails));
///
/// Items are laid out in lines across the scroll axis. The child bound as `empty` shows while there are none.
class RecyclingView : public ScrollView {
public:
    /// May give none, which leaves the place empty.
    using Provider = std::function<Ref<Node>(int index)>;

    void Bind(Binder& binder) override;

    void SetProvider(Provider provider) { _provider = std::move(provider); }
    /// A recycled instance of the template, or a new one. For the provider only.
    Ref<Node> NewItem(std::string_view templateName);
    template <class T>
    Ref<T> NewItem(std::string_view templateName) {
        return NewItem(templateName)->GetComponent<T>();
    }
    /// The size that the template's root asks for.
    base::Vec2 SizeOfTemplate(std::string_view templateName);

    int ItemCount() const { return _count; }
    /// Asks for the items in view at once, or as soon as the view is active.
    void SetItemCount(int count, bool resetPosition = true);
    /// Asks again for every item in view. Each gets the node it had, if it is of the same template.
    void RefreshShownItems();

    /// Jumps so that the point at `itemFraction` of the item lies at `viewFraction` of the viewport (0 is the leading
    /// edge of either), as far as the content reaches. The index is clamped.
    void JumpToItem(int index, float viewFraction = 0, float itemFraction = 0);
    /// Jumps so that the item begins `offset` after the viewport's leading edge.
    void MoveToItem(int index, float offset = 0);

    /// None when it is not in view.
    Ref<Node> ShownItem(int index) const;
    std::vector<Ref<Node>> ShownItems() const;
    /// -1 when nothing is in view.
    int FirstShownIndex() const { return _shown.empty() ? -1 : _shown.begin()->first; }
    int LastShownIndex() const { return _shown.empty() ? -1 : _shown.rbegin()->first; }

protected:
    Ref<RectTransform> MakeContent(const Element& element) override;
    void FollowContent() override;

    virtual int ItemsPerLine() const = 0;
    /// The length of a line along the scroll axis, or a guess at it if the line has not been shown.
    virtual float LineLength(int line) const = 0;
    /// Sizes an item that is in view and gives its offset across the scroll axis.
    virtual float FitItem(int index, RectTransform& item) = 0;
    /// The items are all new.
    virtual void OnReload() {}

    float Gap(Axis axis) const { return _gap[axis]; }

private:
    struct Item {
        Ref<Node> node;
        std::string templateName;
    };

    int LineCount() const { return static_cast<int>(_lineStarts.size()) - 1; }
    /// Where a line begins, counted from the start of the scroll range.
    float OffsetOfLine(int line) const;
    void MeasureLines();
    /// The line that must stay put while others turn out longer or shorter than guessed: the end of the list that the
    /// view is at, or else one that the player has already seen.
    int LineToHold(int seenBefore) const;
    /// Tells whether every line had the length that was expected.
    bool ShowLinesInView();
    void Request(int index);
    void Recycle(int index);

    Provider _provider;
    int _count = 0;
    base::Vec2 _gap{};
    Ref<Node> _emptyNote;

    /// One more than there are lines.
    std::vector<float> _lineStarts{0.f};
    std::map<int, Item> _shown;
    std::vector<Item> _spare;
    /// What NewItem has handed to the provider.
    std::vector<Item> _lent;
    bool _needsRefresh = false;
    bool _isFollowing = false;
};

/// One item to a line, as wide as the list. Items may differ in length: each is measured as it is shown, unless the
/// lengths are given.
class ListView final : public RecyclingView {
public:
    void SetItemLengths(std::function<float(int index)> lengthOf) { _lengthOf = std::move(lengthOf); }

private:
    int ItemsPerLine() const override { return 1; }
    float LineLength(int line) const override;
    float FitItem(int index, RectTransform& item) override;
    void OnReload() override { _measured.resize(ItemCount()); }

    std::function<float(int index)> _lengthOf;
    std::vector<std::optional<float>> _measured;
    /// The first length measured stands in for those not yet known.
    std::optional<float> _guess;
};

/// Cells of one size, centred across the scroll axis.
class GridView final : public RecyclingView {
public:
    void Bind(Binder& binder) override;
    int ItemsPerLine() const override;

private:
    float LineLength(int) const override { return _cell[GetAxis()].units; }
    float FitItem(int index, RectTransform& item) override;
    Axis CrossAxis() const { return IsHorizontal() ? kAxisY : kAxisX; }

    Extents _cell;
    /// 0: as many as fit.
    int _itemsPerLine = 0;
    bool _centersFewItems = false;
};

}  // namespace engine
