// A new data set of each problem type with the input window's defaults, as a new user makes it: File, New,
// a name, the problem type, OK, Evaluate, Calculate First. It calculates and gives a weight coefficient
// within 1 % of the independent solver's converged value; the window proposes the usual wall friction (active
// walls negative, passive walls positive, footings a vertical load).
#include "app/UserRunFixture.h"

#include "input/mdiEINGABE.h"
#include "support/SlipLineReference.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>

#include <string>

namespace {

class NewDataSetOfEachType : public UserRunFixture {
protected:
    double current(const std::string& sql) {
        const auto r = window->run().cnnX()->query(sql + " WHERE ID = (SELECT ID FROM E1 WHERE AKT <> 0)");
        EXPECT_TRUE(r.ok() && !(*r).empty()) << sql;
        return r.ok() && !(*r).empty() && !(*r).front().front().isNull() ? (*r).front().front().asReal()
                                                                         : -1e300;
    }
};

} // namespace

TEST_F(NewDataSetOfEachType, CalculatesAndGivesAWeightCoefficient) {
    auto& w = start();
    // A net short of HB is lengthened and says so; no other message may come.
    dialogs.answerEverything(platform::MsgResult::Ok);
    const char* names[] = {"AKTIV1", "PASSIV1", "TRAG1"};
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(names[type]);
        const std::size_t earlier = dialogs.shown().size();
        w.mnuNEU->trigger();
        auto* input = qobject_cast<input::mdiEINGABE*>(frontPage());
        ASSERT_NE(input, nullptr);
        // The name first: the window checks its field when the focus leaves it.
        input->control<QLineEdit>("txtKEN")->setText(QString::fromLatin1(names[type]));
        input->optPTYP[static_cast<std::size_t>(type)]->click();
        w.stbMAIN_PanelClick(8);
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(recalculate());
        QApplication::processEvents();
        for (std::size_t k = earlier; k < dialogs.shown().size(); ++k) {
            EXPECT_NE(dialogs.shown()[k].text.find("es wurde deshalb mit"), std::string::npos)
                << dialogs.shown()[k].text;
        }

        // The window's defaults: 31 points 0.1 m apart, gamma 20, surcharge 10, HB 1; a footing's base level.
        EXPECT_EQ(current("SELECT PTYP FROM E2"), type + 1);
        EXPECT_EQ(current("SELECT ANI FROM E5"), 31);
        EXPECT_EQ(current("SELECT DEL FROM E5"), 0.1);
        EXPECT_EQ(current("SELECT AL FROM E2"), type == 2 ? -90 : 0);
        const double kga = current("SELECT KGA FROM A5");
        EXPECT_GT(kga, 0.0) << "a weight coefficient";

        reference::SlipLineProblem p;
        p.passive = type > 0;
        p.footing = type == 2;
        p.phiDeg = current("SELECT PH FROM E3");
        p.alphaDeg = current("SELECT AL FROM E2");
        p.deltaDeg = current("SELECT DE2R FROM E2");
        p.gamma = current("SELECT GAZ FROM E3");
        p.q = current("SELECT A1R FROM E2");
        p.HB = current("SELECT HB FROM E2");
        const bool usualSense = type == 0 ? p.deltaDeg < 0 : (type == 1 ? p.deltaDeg > 0 : p.deltaDeg == 0);
        EXPECT_TRUE(usualSense) << "the window proposes the usual wall friction, not " << p.deltaDeg;
        reference::SlipLineNet net;
        net.lastRadius = type == 2 ? 12 : 4;
        const double converged = reference::convergedKGA(p, net, 2).value;
        EXPECT_NEAR(kga, converged, 0.01 * converged);
        // Close the pages; the user's next click comes after the window has settled.
        w.stbMAIN_PanelClick(15);
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }
}
