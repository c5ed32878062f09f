/*
 * Checks two lists of views: one that shows a view for each value and keeps spare ones hidden, and
 * one that covers thousands of rows with a few views while it scrolls. Both live on one screen
 * made from XML, whose rows come from a test template. Each row that the recycling list fills adds
 * its index to a shared record, from which the tests count the fills.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/test_templates.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/lists/view_list.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

struct RowView : UIViewBase {
  int Value = -1;
};

struct ScreenView : UIViewBase {
  ViewList<RowView> Rows{this, "rows", "test/row"};
  // Both this and Scroll are bound to the object "list": the tests scroll it through the one and
  // watch its rows through the other.
  Child<RecyclableScrollRect> List{this, "list"};
  Child<ScrollView> Scroll{this, "list"};
};

class ListsTest : public testing::Test {
 protected:
  ListsTest() {
    AddTestTemplates({{"test/row", R"(<Panel height="50"/>)"}});
    screen_ = detail::Adopt<ScreenView>(InstantiateXml(R"(
      <Panel size="720 1280">
        <Scroll name="rows" size="300 100" layout="column" gap="10"/>
        <Scroll name="list" size="300 400"><Fields itemTemplate="test/row" actualItemNumber="8"/></Scroll>
      </Panel>)"));
    List().RegisterOnNeedGetItemHeight([](int index) { return index % 2 ? 120.0f : 80.0f; });
    List().RegisterOnNeedSetItemData<RowView>(
        [this](int index, RowView& row) { filled_.push_back(row.Value = index); });
  }

  RecyclableScrollRect& List() { return *screen_->List; }
  std::vector<RowView*> Items() { return List().GetObject().GetAllInChildren<RowView>(); }
  RowView* ItemAt(float y) {
    for (RowView* row : Items()) {
      if (row->IsActive() && row->GetRect().WorldRect().Contains({0, y})) return row;
    }
    return nullptr;
  }
  void PassFirstFrame() {
    app_.Step();
    app_.Step();
  }

  App app_;
  Handle<ScreenView> screen_;
  std::vector<int> filled_;
};

TEST_F(ListsTest, AViewListReusesItsViewsAndHidesTheRest) {
  ViewList<RowView>& rows = screen_->Rows;
  int created = 0;
  rows.OnCreated = [&](RowView&) { ++created; };
  rows.Show(std::vector{7, 8, 9}, [](RowView& row, int value) { row.Value = value; });
  rows.Show(std::vector{10}, [](RowView& row, int value, int index) { row.Value = value + index; });
  rows.Add().Value = 11;
  app_.Step();

  // Three views serve all: the second Show and Add take up two of them, and the third stays
  // hidden, out of size() and out of reach. The values are 10 + 0 and 11, and two rows of 50 with
  // a gap of 10 give 110.
  EXPECT_EQ(created, 3);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Value + rows[1].Value, 21);
  EXPECT_THROW(rows[2], std::out_of_range);
  EXPECT_EQ(rows.Container().Rect().Size().y, 110);
}

TEST_F(ListsTest, AShortListIsFilledWholeAfterItsFirstFrame) {
  List().Activate<RowView>(3, 10, 20);
  EXPECT_TRUE(filled_.empty());
  PassFirstFrame();
  EXPECT_THAT(filled_, ElementsAre(0, 1, 2));
  // Rows of 80, 120 and 80 make 280; the 10 and 20 given to Activate make it 310.
  EXPECT_EQ(screen_->Scroll->Content().Rect().Size().y, 310);

  List().RefreshData();
  EXPECT_EQ(filled_.size(), 6u);
  List().Activate<RowView>(0);
  List().ScrollToItem(4, 0);
  EXPECT_TRUE(Items().empty());
  EXPECT_THROW(List().Activate<RowView>(-1), std::out_of_range);
}

TEST_F(ListsTest, ALongListCoversItsViewportWithAFewViews) {
  List().Activate<RowView>(10'000);
  List().ScrollToItem(5000, 0.5f);
  PassFirstFrame();
  EXPECT_EQ(Items().size(), 8u);
  ASSERT_TRUE(ItemAt(0));
  EXPECT_EQ(ItemAt(0)->Value, 5000);
  EXPECT_EQ(ItemAt(0)->GetRect().WorldRect(), (Rect{{-150, -40}, {150, 40}}));
  // Row 5000 spans -40 to 40 in a viewport from -200 to 200. Row 5001, 120 high, ends at -160,
  // still inside; row 5002 ends at -240, and crossing the edge is enough to count as under.
  EXPECT_TRUE(List().IsItemAboveViewport(4997, 0));
  EXPECT_FALSE(List().IsItemUnderViewport(5001, 0));
  EXPECT_TRUE(List().IsItemUnderViewport(5002, 0));

  ScrollView& scroll = *screen_->Scroll;
  filled_.clear();
  scroll.SetOffset(scroll.Offset() + Vec2{0, 80});
  EXPECT_EQ(filled_.size(), 1u);
  // Forty steps go 1480 down, then forty go 2120 back up; after each, a row must cover both places
  // just inside the edges.
  for (const float step : {37.0f, -53.0f}) {
    for (int i = 0; i < 40; ++i) {
      scroll.SetOffset(scroll.Offset() + Vec2{0, step});
      EXPECT_TRUE(ItemAt(199) && ItemAt(-199));
    }
  }
}

}  // namespace
}  // namespace zandrel
