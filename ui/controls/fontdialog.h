#pragma once

#include <QDialog>

#include <array>

class QComboBox;

// "Select Font Name and Size": edits a face name and a point size. The caller
// sets both before exec() and reads them back after Accepted; a box left as
// it was preselected leaves its member as the caller set it, so that OK
// without a change changes nothing.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    // The only sizes offered, in points.
    static constexpr std::array<qint32, 8> PointSizes = {8, 9, 10, 11, 12, 14, 16, 18};

    // The offered size closest to `points`, the smaller one on a tie.
    [[nodiscard]] static qint32 NearestOfferedSize(qint32 points);

    explicit FontDialog(QWidget* parent = nullptr);

    QString m_faceName;
    qint32 m_pointSize = 0;

    // Fills and preselects both boxes from the two members; called by exec().
    // A face that is not installed preselects the face the font system shows
    // in its place.
    void CreateContent();

    [[nodiscard]] QComboBox* FaceBox() const { return m_cbFaces; }
    [[nodiscard]] QComboBox* SizeBox() const { return m_cbSizes; }

    int exec() override;

private:
    void OnOkCommand();

    QComboBox* m_cbFaces = nullptr;
    QComboBox* m_cbSizes = nullptr;
    int m_presetFace = 0;
    int m_presetSize = 0;
};
