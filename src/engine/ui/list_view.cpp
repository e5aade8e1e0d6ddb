/*
 * Shows a long list through nodes for the lines in view and reuses those that scroll out.
 * FollowContent drives it: ShowLinesInView recycles what has left, has Request ask the provider
 * for what has come in, then sizes and places each node. If a line differs from the length assumed
 * in _lineStarts, the lines are measured again, the view is shifted and the pass repeats, up to a
 * limit. Nodes move between _spare, _lent and _shown.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/async/errors.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/layouts.h"

namespace engine {
namespace {

using base::Vec2;

constexpr float kFirstGuess = 200;
/// Measuring the lines in view can bring others into view. What is not settled after this waits for the next frame.
constexpr int kMostPasses = 6;
constexpr float kSameLength = 0.05f;

}  // namespace

QS_COMPONENT(ListView);
QS_COMPONENT(GridView);

void RecyclingView::Bind(Binder& binder) {
    ScrollView::Bind(binder);
    binder.Field("gap", _gap);
    binder.OptionalLink("empty", _emptyNote);
}

Ref<RectTransform> RecyclingView::MakeContent(const Element&) {
    const Ref<RectTransform> content = Node::Create("Content", GetNode())->AddComponent<RectTransform>();
    content->GetNode()->SetAsFirstSibling();
    return content;
}

Ref<Node> RecyclingView::NewItem(std::string_view templateName) {
    std::erase_if(_spare, [](const Item& item) { return !item.node; });
    const auto match = [&](const Item& item) { return item.templateName == templateName; };
    if (const auto spare = std::find_if(_spare.rbegin(), _spare.rend(), match); spare != _spare.rend()) {
        _lent.push_back(std::move(*spare));
        // A reverse iterator's base() points one past its element, hence the step with std::next.
        _spare.erase(std::next(spare).base());
    } else {
        const Ref<Node> node = Templates::Get().Build(templateName, Content()->GetNode());
        // Items hang from the middle of the leading edge, so the offsets that FitItem gives count
        // from the centre line.
        node->GetOrAddComponent<RectTransform>()->SetAnchor(IsHorizontal() ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
        _lent.push_back({node, std::string(templateName)});
    }
    const Ref<Node> node = _lent.back().node;
    node->SetActive(true);
    return node;
}

Vec2 RecyclingView::SizeOfTemplate(std::string_view templateName) {
    const Ref<Node> node = NewItem(templateName);
    _spare.push_back(std::move(_lent.back()));
    _lent.pop_back();
    node->SetActive(false);
    return node->GetComponent<RectTransform>()->Size();
}

void RecyclingView::SetItemCount(int count, bool resetPosition) {
    _count = std::max(0, count);
    if (_emptyNote) _emptyNote->SetActive(_count == 0);
    // Must come before MeasureLines: a ListView sizes _measured here, and LineLength reads it.
    OnReload();
    MeasureLines();
    _needsRefresh = true;
    SetOffset(resetPosition ? 0 : Offset());
}

void RecyclingView::RefreshShownItems() {
    // FollowContent returns early while the view is inactive, and the flag then waits for its next
    // full run.
    _needsRefresh = true;
    FollowContent();
}

void RecyclingView::JumpToItem(int index, float viewFraction, float itemFraction) {
    if (_count == 0) return;
    const int line = base::Clamp(index, 0, _count - 1) / ItemsPerLine();
    // Each jump measures the lines around the goal, which moves it.
    for (int pass = 0; pass < kMostPasses && line < LineCount(); ++pass) {
        // A line that starts at 1000 and is 100 long, with both fractions 0.5 and a viewport of
        // 400, gives 1000 + 50 - 200 = 850, which centres it.
        SetOffset(OffsetOfLine(line) + LineLength(line) * itemFraction - ViewportLength() * viewFraction);
    }
}

void RecyclingView::MoveToItem(int index, float offset) {
    JumpToItem(index, ViewportLength() > 0 ? offset / ViewportLength() : 0);
}

Ref<Node> RecyclingView::ShownItem(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.node;
}

std::vector<Ref<Node>> RecyclingView::ShownItems() const {
    std::vector<Ref<Node>> nodes;
    for (const auto& [index, item] : _shown) {
        if (item.node) nodes.push_back(item.node);
    }
    return nodes;
}

float RecyclingView::OffsetOfLine(int line) const {
    const Insets& padding = GetRect()->Padding();
    return _lineStarts[line] + (IsHorizontal() ? padding.low.x : padding.high.y);
}

// Each start includes the gap after the line before it. Lengths of 100 and 50 with a gap of 10
// give starts 0, 110 and 170; the last, less its gap, is the content's length, 160. With no lines
// that would be negative, so it is held at 0.
void RecyclingView::MeasureLines() {
    const int lines = (_count + ItemsPerLine() - 1) / ItemsPerLine();
    _lineStarts.resize(lines + 1);
    for (int line = 0; line < lines; ++line)
        _lineStarts[line + 1] = _lineStarts[line] + LineLength(line) + Gap(GetAxis());
    Content()->SetExtent(GetAxis(), Extent::Fixed(std::max(0.f, _lineStarts.back() - Gap(GetAxis()))));
}

int RecyclingView::LineToHold(int seenBefore) const {
    if (Offset() <= 0 || _shown.empty()) return 0;
    // LineCount() is the index of the entry after the last line, so the end of the list is what
    // stays put.
    if (Offset() >= MaxOffset() - kSameLength) return LineCount();
    const int perLine = ItemsPerLine();
    return std::min(_shown.contains(seenBefore * perLine) ? seenBefore : FirstShownIndex() / perLine, LineCount());
}

void RecyclingView::FollowContent() {
    // Items must wake before they are filled in, and a provider may call back into its list.
    if (!IsActiveInHierarchy() || !_provider || std::exchange(_isFollowing, true)) return;
    // A grid that fits its items to its breadth may now hold another number per line.
    if (LineCount() != (_count + ItemsPerLine() - 1) / ItemsPerLine()) MeasureLines();
    const int seenBefore = _shown.empty() ? 0 : FirstShownIndex() / ItemsPerLine();
    for (int pass = 0; pass < kMostPasses && !ShowLinesInView(); ++pass) {
        const int held = LineToHold(seenBefore);
        // If the held line started at 400 and now starts at 350, Shift gets -50, to keep that line
        // in place for the player.
        const float before = _lineStarts[held];
        MeasureLines();
        Shift(_lineStarts[held] - before);
    }
    // Loops over a copy, since switching a node off can run code that changes _spare.
    for (const Item& spare : std::vector(_spare)) {
        if (spare.node) spare.node->SetActive(false);
    }
    _isFollowing = false;
}

bool RecyclingView::ShowLinesInView() {
    const float viewStart = Offset() - OffsetOfLine(0);
    const auto starts = _lineStarts.begin();
    const auto firstLine = std::upper_bound(starts + 1, _lineStarts.end(), viewStart + Gap(GetAxis())) - starts - 1;
    const auto endLine = std::lower_bound(starts, _lineStarts.end(), viewStart + ViewportLength()) - starts;
    const int perLine = ItemsPerLine();
    const int first = static_cast<int>(firstLine) * perLine;
    const int end = std::min(_count, static_cast<int>(endLine) * perLine);

    while (!_shown.empty() && FirstShownIndex() < first) Recycle(FirstShownIndex());
    while (!_shown.empty() && LastShownIndex() >= end) Recycle(LastShownIndex());
    // Cleared before the provider runs, so a refresh that it asks for is kept and makes this pass
    // count as unsettled.
    const bool isRefresh = std::exchange(_needsRefresh, false);
    for (int index = first; isRefresh && index < std::min(end, _count); ++index) {
        if (_shown.contains(index)) Request(index);
    }

    bool isSettled = true;
    for (int index = first; index < std::min(end, _count); ++index) {
        if (!_shown.contains(index)) Request(index);
        const Ref<Node> node = ShownItem(index);
        const int line = index / perLine;
        if (!node || line >= LineCount()) continue;
        const Ref<RectTransform> rect = node->GetComponent<RectTransform>();
        // Must come before LineLength is compared below, since a ListView measures the item here.
        const float across = FitItem(index, *rect);
        const Vec2 position = IsHorizontal() ? Vec2(_lineStarts[line], -across) : Vec2(across, -_lineStarts[line]);
        if (rect->AnchoredPosition() != position) rect->SetAnchoredPosition(position);
        const float expected = _lineStarts[line + 1] - _lineStarts[line] - Gap(GetAxis());
        isSettled &= std::abs(LineLength(line) - expected) < kSameLength;
    }
    return isSettled && !_needsRefresh;
}

void RecyclingView::Request(int index) {
    // Puts the old node last among the spares, where NewItem looks first, so an index keeps its
    // node if the template is the same.
    Recycle(index);
    Ref<Node> node;
    Guarded([&, provider = _provider] { node = provider(index); });
    // The entry is made even if the provider gives none, so the place counts as shown and is not
    // asked for again on each pass.
    Item& shown = _shown[index];
    // The node that was returned becomes the shown one; others that were taken go back to the
    // spares.
    for (Item& item : std::exchange(_lent, {})) (item.node == node ? shown : _spare.emplace_back()) = std::move(item);
}

/// It stays active until FollowContent ends, so an item that is used again at once does not flicker off and on.
void RecyclingView::Recycle(int index) {
    auto entry = _shown.extract(index);
    if (entry && entry.mapped().node) _spare.push_back(std::move(entry.mapped()));
}

float ListView::LineLength(int line) const {
    return _lengthOf ? _lengthOf(line) : _measured[line].value_or(_guess.value_or(kFirstGuess));
}

float ListView::FitItem(int index, RectTransform& item) {
    if (_lengthOf) {
        item.SetExtent(GetAxis(), Extent::Fixed(_lengthOf(index)));
    } else {
        _measured[index] = item.Size()[GetAxis()];
        // Set once, and by a positive length, so an item that measures 0 does not make unseen
        // lines count as empty.
        if (!_guess && _measured[index] > 0.f) _guess = _measured[index];
    }
    return 0;
}

void GridView::Bind(Binder& binder) {
    RecyclingView::Bind(binder);
    _cell = binder.GetElement().Require<Extents>("cell");
    binder.Field(IsHorizontal() ? "rows" : "columns", _itemsPerLine);
    binder.Field("centerFew", _centersFewItems);
    // LineLength gives this extent's units as they are, so they must be a real length.
    if (_cell[GetAxis()].mode != Extent::Mode::Fixed) binder.GetElement().Fail("a cell needs a length to scroll by");
}

int GridView::ItemsPerLine() const {
    if (_itemsPerLine > 0) return _itemsPerLine;
    const Extent& breadth = _cell[CrossAxis()];
    if (breadth.mode != Extent::Mode::Fixed) return 1;
    return CountThatFits(Content()->Size()[CrossAxis()], breadth.units, Gap(CrossAxis()));
}

float GridView::FitItem(int index, RectTransform& item) {
    const Axis across = CrossAxis();
    const int perLine = ItemsPerLine();
    const float shared = (Content()->Size()[across] - LengthOfRun(perLine, 0, Gap(across))) / perLine;
    const float breadth = _cell[across].mode == Extent::Mode::Fixed ? _cell[across].units : shared;
    item.SetExtent(GetAxis(), _cell[GetAxis()]);
    item.SetExtent(across, Extent::Fixed(breadth));
    const int centred = _centersFewItems ? std::min(perLine, ItemCount()) : perLine;
    // With breadth 100 and gap 10, a line of three lies at -110, 0 and 110. With _centersFewItems
    // and two items in all, they lie at -55 and 55; a short last line of a longer list keeps the
    // usual places.
    return (index % perLine - (centred - 1) / 2.f) * (breadth + Gap(across));
}

}  // namespace engine
