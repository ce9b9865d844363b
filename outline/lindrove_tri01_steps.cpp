// The steps of lindrove_tri01, from the drawing to the boundary description.
#include "outline/steps.h"

#include <unistd.h>

#include "kit/files.h"
#include "outline/dxf_reader.h"
#include "outline/zukei.h"

namespace outline {
using namespace kit;

void lindrove_tri01(Drawing& d, const Run& run)
{
    try {
        // 1. the drawing; the four files are written beside their places until all are done
        const Scanner dxf = run.open(drawing_file);
        OutlineFiles files(run.outputs);

        // 2. the drawing's entities into out.txt and facter.txt
        zahyo_yomi(dxf, files.fp(OutlineFiles::out), files.fp(OutlineFiles::facter), run, d.source);

        // 3. figures, boundary points and INPUT01.TXT
        zukei(d, run, files);
        files.commit();
    } catch (...) {
        // lindrove_tri02 must not go on to mesh the outline of an earlier drawing,
        // whatever ended this run: a refusal or memory running out
        if (run.outputs == Outputs::written) unlink(outline_file);
        throw;
    }
}

}  // namespace outline
