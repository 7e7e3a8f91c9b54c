/*
 * Builds the parts of a view that show something and are not controls: text, icons, pictures,
 * shapes, badges, progress bars and spinners. A builder makes a child of the container, sets up
 * its component and returns a handle, mostly with a first tint that the caller can change in the
 * same chain. Badge, Pip and Progress are put together from the container's own Row and Shape.
 */
#include "runtime/ui/layout/linear_layout_group.h"
#include "theme/kit/making.h"

namespace theme {
namespace {

using namespace making;

constexpr float kBadgeHeight = 22;
constexpr float kPipSize = 10;
constexpr float kProgressHeight = 8;

template <class LabelKind>
Widget<LabelKind> Dressed(LabelKind& label, TextRole role) {
  // The parent column's alignment is read once, when the label is made, so a column must be
  // aligned before its text is added. An x of 0 gives left, 1 gives right and anything between
  // gives centre; outside a column the 0 stands and text goes left.
  const auto column =
      label.sceneObject().Parent()
          ? label.sceneObject().Parent()->template GetComponent<runtime::VerticalLayoutGroup>()
          : nullptr;
  const float across = column ? runtime::AlignmentOf(column->ChildAlignment()).x : 0;
  const Anchor anchor = across == 0   ? Anchor::MiddleLeft
                        : across == 1 ? Anchor::MiddleRight
                                      : Anchor::MiddleCenter;
  return Widget<LabelKind>(label).Align(anchor).Tinted(role == TextRole::Caption ? Tone::Muted : Tone::Text);
}

TextWidget AddText(SceneObject& parent, TextRole role, const Words& words) {
  return Dressed(AddLabel(Child(parent, words.NameOr("Text")), role, words), role);
}

Widget<PictureView> AddPicture(SceneObject& parent, runtime::Image::Type type, std::string_view path) {
  auto& picture = Child(parent, "Picture").AddComponent<PictureView>();
  picture.SetType(type);
  picture.SetRaycastTarget(false);
  // An empty path leaves the picture without a load, for code that sets one later.
  if (!path.empty()) {
    picture.Load(path);
  }
  return Widget<PictureView>(picture);
}

}  // namespace

TextWidget Container::Display(const Words& words) const { return AddText(*inside, TextRole::Display, words); }

TextWidget Container::Title(const Words& words) const { return AddText(*inside, TextRole::Title, words); }

TextWidget Container::Heading(const Words& words) const { return AddText(*inside, TextRole::Heading, words); }

TextWidget Container::Lead(const Words& words) const { return AddText(*inside, TextRole::Lead, words); }

TextWidget Container::Text(const Words& words) const { return AddText(*inside, TextRole::Body, words); }

TextWidget Container::Strong(const Words& words) const { return AddText(*inside, TextRole::Strong, words); }

TextWidget Container::Caption(const Words& words) const { return AddText(*inside, TextRole::Caption, words); }

// Repeats by hand the style and pointer steps, because AddLabel makes a RichLabel. It takes no
// words; the caller fills in the text.
Widget<runtime::PlainLabel> Container::PlainText(TextRole role) const {
  auto& label = Child(*inside, "Text").AddComponent<runtime::PlainLabel>();
  label.SetStyle(StyleOf(role));
  label.SetRaycastTarget(false);
  return Dressed(label, role);
}

TextWidget Container::Icon(std::string_view name, float size) const {
  return TextWidget(AddIcon(*inside, name, size)).Tinted(Tone::Text);
}

Widget<PictureView> Container::Picture(std::string_view path) const {
  return AddPicture(*inside, runtime::Image::Type::Cover, path);
}

Widget<PictureView> Container::Art(std::string_view path) const {
  return AddPicture(*inside, runtime::Image::Type::Fit, path);
}

Widget<runtime::Image> Container::Shape(Shade shade, float radius) const {
  return Widget<runtime::Image>(AddImage(Child(*inside, "Shape"), radius)).Tinted(shade);
}

Box Container::Badge(const Words& words, Tone tone) const {
  const Box badge =
      Row().Named("Badge").Height(kBadgeHeight).Pad(7, 0).Centered().Backed(tone).Rounded(kRound);
  // The four background tones need light text, and the rest take Ground: a badge in Tone::Line
  // gets Text, one in Tone::Bad gets Ground.
  const bool isDark =
      tone == Tone::Ground || tone == Tone::Panel || tone == Tone::Raised || tone == Tone::Line;
  TextWidget(AddCaption(badge, TextRole::Strong, words))
      .FontSize(13)
      .Tinted(isDark ? Tone::Text : Tone::Ground);
  return badge;
}

Widget<runtime::Image> Container::Pip() const {
  // Pinned out of the flow, so it does not push its siblings; the offset moves it 6 inwards from
  // the corner.
  return Shape(Tone::Bad, kRound).Named("Pip").Size(kPipSize, kPipSize).Pin(Anchor::UpperRight, {-6, -6});
}

Widget<runtime::Image> Container::Progress(float amount) const {
  const auto track = Shape(Tone::Line, kRound).Named("Progress").Height(kProgressHeight);
  // GetComponent finds a layout element but does not add one, so the track must have its own by
  // now.
  track.Object().GetComponent<runtime::LayoutElement>()->SetWidth({kTarget, 160, 1});
  // The fill covers the whole track and is cut from the left: an amount of 0.25 shows its first
  // quarter.
  const auto fill = track.Shape(Tone::Accent, kRound).Named("Fill");
  fill->SetFill(runtime::Image::FillMethod::Horizontal, runtime::Image::FillOrigin::Left);
  fill->SetFillAmount(amount);
  // The handle's component is the fill, but its object is the track. SetFillAmount through the
  // handle therefore moves the bar, while Named or Pin act on the track.
  return Widget<runtime::Image>(*fill, track.Object(), track.Object());
}

Widget<SpinnerView> Container::Spinner(float size) const {
  auto& spinner = Child(*inside, "Spinner").AddComponent<SpinnerView>();
  spinner.SetRaycastTarget(false);
  return Widget<SpinnerView>(spinner).Size(size, size).Tinted(Tone::Accent);
}

}  // namespace theme
