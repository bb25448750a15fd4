#pragma once

#include "inputcore/SubstructureGridSetUp.h"
#include "inputcore/clsFLX.h"

#include <gtest/gtest.h>

// The set-up the input window gives its substructure grid when it loads.
inline void setUpInputGrid(inputcore::clsFLX& flx, inputcore::FlexGrid* grid, inputcore::CellEditor* editor,
                           inputcore::HeaderPicture* picture) {
    EXPECT_TRUE(inputcore::setUpSubstructureGrid(flx, grid, editor, picture).ok());
}
