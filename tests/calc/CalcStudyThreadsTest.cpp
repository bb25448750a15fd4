// A parameter study computes its grid points on several threads and stores them on the calculation's own:
// whatever the number of threads, it stores every A10 row exactly as on one thread, in the same order, and
// shows every box with the same text, in the same order, given the same answers.
#include "calc/CalcFixture.h"

#include <tuple>

namespace {

using Answer = platform::MsgResult;

// A study of the table below: its inputs, the answer to every box, and what it shows on one thread.
struct StudyCase {
    const char* name;
    enum class Inputs { PassiveWall, PassiveWallAsking, FootingMissingHB, CohesiveWallOneStep } inputs;
    Answer answer;
    bool result;
    // Rows skipped with their reason, rows lengthened to reach HB, questions asked, and whether the closing
    // boxes say that some grid points had not settled.
    int skipped, lengthened, questions;
    bool unsettledSaid;
};

class CalcStudyThreads : public CalcFixture, public ::testing::WithParamInterface<StudyCase> {
protected:
    CalcStudyThreads() {
        set("E2", "BVERF", 1);
        switch (GetParam().inputs) {
        case StudyCase::Inputs::PassiveWall:
            passiveWallGrid();
            break;
        case StudyCase::Inputs::PassiveWallAsking:
            passiveWallGrid();
            set("E4", "ZUCH", 1);
            break;
        case StudyCase::Inputs::CohesiveWallOneStep:
            passiveWallGrid();
            set("E3", "C", 10);
            set("E4", "NN2", 1);
            break;
        case StudyCase::Inputs::FootingMissingHB:
            set("E3", "GAZ", 20);
            set("E3", "NPH", 3);
            set("E3", "DEPH", 5);
            set("E2", "PTYP", 3);
            break;
        }
    }

    // A passive wall with weight over a grid of 5 friction angles, the largest first, and 7 wall-friction
    // angles: the wall friction beyond phi is skipped, and so is a fan that overlaps region 1 too far; the
    // nets of the larger friction angles fall short of HB and are lengthened.
    void passiveWallGrid() {
        set("E3", "GAZ", 18);
        set("E2", "PTYP", 2);
        set("E3", "PH", 40);
        set("E3", "DEPH", -5);
        set("E3", "NPH", 4);
        set("E2", "VAR", 2);
        set("E2", "DE2R", -15);
        set("E2", "DEDE", 5);
        set("E2", "NDE", 6);
    }

    struct Outcome {
        bool result = false;
        Rows A10;
        // Text, title, buttons and icon of every box, in the order shown.
        std::vector<std::tuple<std::string, std::string, platform::MsgButtons, platform::MsgIcon>> boxes;
    };

    // The study on `threads` threads, every box answered with the case's answer, after a study on one thread
    // has left its rows (marked, so that a failed study shows that it kept them).
    Outcome study(unsigned threads) {
        studyThreads = 1;
        dialogs.answerEverything(Answer::Ok);
        EXPECT_TRUE(calculate());
        exec("UPDATE A10 SET GRUND = 'earlier'");
        studyThreads = threads;
        dialogs.answerEverything(GetParam().answer);
        const std::size_t before = dialogs.shown().size();
        Outcome outcome;
        outcome.result = calculate();
        outcome.A10 = rows("SELECT rowid, * FROM A10 ORDER BY rowid");
        for (std::size_t n = before; n < dialogs.shown().size(); ++n) {
            const auto& box = dialogs.shown()[n];
            outcome.boxes.emplace_back(box.text, box.title, box.buttons, box.icon);
        }
        return outcome;
    }
};

TEST_P(CalcStudyThreads, EveryRowAndEveryBoxAsOnOneThread) {
    const StudyCase& c = GetParam();
    const Outcome one = study(1);
    EXPECT_EQ(one.result, c.result);
    EXPECT_EQ(count("A10 WHERE GRUND IS NOT NULL AND GRUND <> 'earlier'"), c.skipped);
    EXPECT_EQ(count("A10 WHERE DELB IS NOT NULL"), c.lengthened);
    int questions = 0;
    for (const auto& box : one.boxes) {
        questions += std::get<2>(box) == platform::MsgButtons::OkCancel ? 1 : 0;
    }
    EXPECT_EQ(questions, c.questions);
    bool unsettledSaid = false;
    for (const auto& box : one.boxes) {
        unsettledSaid = unsettledSaid || std::get<0>(box).find("noch nicht eingestellt") != std::string::npos;
    }
    EXPECT_EQ(unsettledSaid, c.unsettledSaid);
    for (const unsigned threads : {2U, 3U, 8U}) {
        SCOPED_TRACE(threads);
        const Outcome several = study(threads);
        EXPECT_EQ(several.result, one.result);
        EXPECT_EQ(several.A10, one.A10);
        EXPECT_EQ(several.boxes, one.boxes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Studies, CalcStudyThreads,
    ::testing::Values(
        StudyCase{"SkippedAndLengthened", StudyCase::Inputs::PassiveWall, Answer::Ok, true, 5, 10, 0, false},
        // The change of direction above ZUCH: the first point that meets it asks; once it is answered OK no
        // point asks again, also where the change is larger.
        StudyCase{"QuestionAnsweredOk", StudyCase::Inputs::PassiveWallAsking, Answer::Ok, true, 5, 10, 1,
                  false},
        // Cancel ends the study at the point that asked: the earlier rows stay as they were.
        StudyCase{"QuestionAnsweredCancel", StudyCase::Inputs::PassiveWallAsking, Answer::Cancel, false, 0,
                  10, 1, false},
        // A footing whose base runs along the z axis: no net reaches HB, and every grid point asks.
        StudyCase{"QuestionAtEveryPoint", StudyCase::Inputs::FootingMissingHB, Answer::Ok, true, 0, 0, 4,
                  false},
        // A cohesive wall iterated one step: the grid points whose wall state had not settled are counted
        // on whichever thread computed them and named once at the end.
        StudyCase{"UnsettledPointsCounted", StudyCase::Inputs::CohesiveWallOneStep, Answer::Ok, true, 0, 10,
                  0, true}),
    [](const ::testing::TestParamInfo<StudyCase>& param) { return std::string(param.param.name); });

} // namespace
