<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AnalysisView</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>选择、移动或调整测量；Delete 键删除所选测量；拖动空白处平移</source>
        <translation>Select, move or resize measurements; the Delete key removes the selected one; drag empty space to pan</translation>
    </message>
    <message>
        <source>点击放置测温点</source>
        <translation>Click to place a spot</translation>
    </message>
    <message>
        <source>拖动画出矩形区域</source>
        <translation>Drag to draw a box</translation>
    </message>
    <message>
        <source>拖动画出椭圆区域</source>
        <translation>Drag to draw an ellipse</translation>
    </message>
    <message>
        <source>拖动画出测温线</source>
        <translation>Drag to draw a line</translation>
    </message>
    <message>
        <source>%1 的剖面（%2 个像素）</source>
        <translation>Profile of %1 (%2 pixels)</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>一个红外像素对应一个屏幕像素；滚轮缩放</source>
        <translation>One infrared pixel per screen pixel; zoom with the mouse wheel</translation>
    </message>
    <message>
        <source>区域最高/最低点</source>
        <translation>Area extremes</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>色标和等温线</source>
        <translation>Scale, isotherms</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>色标</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherms</translation>
    </message>
    <message>
        <source>画一条线即可在此看到沿线的数值。</source>
        <translation>Draw a line to see the values along it here.</translation>
    </message>
    <message>
        <source>此照片保存的测量无法读取，已忽略：%1</source>
        <translation>The measurements stored for this picture could not be read and were ignored: %1</translation>
    </message>
    <message>
        <source>x %1, y %2：%3（原始值 %4）</source>
        <translation>x %1, y %2: %3 (raw value %4)</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的温度</source>
        <translation>Move the mouse over the picture to see the temperature at that point</translation>
    </message>
    <message>
        <source>无法保存此照片的测量：%1</source>
        <translation>Cannot save the measurements of this picture: %1</translation>
    </message>
    <message>
        <source>对比…</source>
        <translation>Compare with…</translation>
    </message>
    <message>
        <source>热像照片 (*.jpg)</source>
        <translation>Thermal pictures (*.jpg)</translation>
    </message>
    <message>
        <source>请先选择一个测量。</source>
        <translation>First select a measurement.</translation>
    </message>
    <message>
        <source>请先选择铝箔上的矩形或椭圆区域。</source>
        <translation>First select a box or an ellipse drawn over the foil.</translation>
    </message>
    <message>
        <source>反射温度已填入；点击“应用”使用它。</source>
        <translation>The reflected temperature is filled in; click “Apply” to use it.</translation>
    </message>
    <message>
        <source>发射率已填入；点击“应用”使用它。</source>
        <translation>The emissivity is filled in; click “Apply” to use it.</translation>
    </message>
    <message>
        <source>资产历史…</source>
        <translation>Asset history...</translation>
    </message>
    <message>
        <source>相册中带同一二维码的照片，按拍摄时间排列</source>
        <translation>The album&apos;s pictures with the same QR text, by capture time</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Object parameters</translation>
    </message>
    <message>
        <source>照片叠加</source>
        <translation>Photo overlay</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>无法将 %1 重命名为“%2”：%3</source>
        <translation>Cannot rename %1 to “%2”: %3</translation>
    </message>
    <message>
        <source>重命名测量</source>
        <translation>Rename measurement</translation>
    </message>
    <message>
        <source>新标签：</source>
        <translation>New label:</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>每次点击放置一个角点；双击或 Enter 闭合，Esc 放弃</source>
        <translation>Click once per corner; double-click or Enter closes, Esc drops</translation>
    </message>
    <message>
        <source>拖动沿物体边缘画出区域</source>
        <translation>Drag along the object&apos;s edge to draw an area</translation>
    </message>
    <message>
        <source>点击放置文字</source>
        <translation>Click to place a text</translation>
    </message>
    <message>
        <source>从所指的点拖动到文字的位置</source>
        <translation>Drag from the point to show to where the text goes</translation>
    </message>
    <message>
        <source>应用设置到…</source>
        <translation>Apply set-up to…</translation>
    </message>
    <message>
        <source>把此照片的测量、参数、色标等复制到其他照片</source>
        <translation>Copy this picture&apos;s measurements, parameters, scale and more to other pictures</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Undo apply set-up</translation>
    </message>
    <message>
        <source>已处理 %1 张照片中的 %2 张。</source>
        <translation>%2 of %1 pictures processed.</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>Cannot undo the applied set-up: %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>No applied set-up to undo.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>The set-up of %n picture was restored.</numerusform>
            <numerusform>The set-ups of %n pictures were restored.</numerusform>
        </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>撤销 (%1)</source>
        <translation>Undo (%1)</translation>
    </message>
    <message>
        <source>重做 (%1)</source>
        <translation>Redo (%1)</translation>
    </message>
    <message numerus="yes">
        <source>档案页中选中了 %n 张照片。应用到这些照片，还是在文件对话框中选择？</source>
        <translation>
            <numerusform>%n picture is selected on the archive page. Apply to it, or choose pictures in a file dialog?</numerusform>
            <numerusform>%n pictures are selected on the archive page. Apply to them, or choose pictures in a file dialog?</numerusform>
        </translation>
    </message>
    <message>
        <source>选中的照片</source>
        <translation>Selected pictures</translation>
    </message>
    <message>
        <source>选择文件…</source>
        <translation>Choose files…</translation>
    </message>
</context>
<context>
    <name>AnnotationDialog</name>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>默认（白色带描边）</source>
        <translation>Default (white, outlined)</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>洋红色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>文字：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>大小（像素）：</source>
        <translation>Size (pixels):</translation>
    </message>
</context>
<context>
    <name>ArchiveOptionRow</name>
    <message>
        <source>显示视频和位图</source>
        <translation>Show videos and bitmaps</translation>
    </message>
    <message>
        <source>在档案页的照片中列出相机的视频(.avi)和位图(.bmp)</source>
        <translation>List the camera&apos;s videos (.avi) and bitmaps (.bmp) among the pictures on the archive page</translation>
    </message>
</context>
<context>
    <name>AssetHistoryView</name>
    <message>
        <source>资产历史</source>
        <translation>Asset history</translation>
    </message>
    <message>
        <source>无此测量</source>
        <translation>no such measurement</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>导出 Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>（无二维码）</source>
        <translation>(no QR text)</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Capture time (UTC)</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>相册中没有照片。</source>
        <translation>There are no pictures in the album.</translation>
    </message>
    <message>
        <source>所选资产的照片中没有保存的测量。</source>
        <translation>The pictures of the chosen asset have no saved measurements.</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 次）</source>
        <translation>
            <numerusform>%1 (%n visit)</numerusform>
            <numerusform>%1 (%n visits)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>写入内容</source>
        <translation>What to write</translation>
    </message>
    <message>
        <source>一份包含所有照片的报告</source>
        <translation>One report of all pictures</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (ODT)</source>
        <translation>OpenDocument text (ODT)</translation>
    </message>
    <message>
        <source>每张照片单独的文件</source>
        <translation>Files for each picture</translation>
    </message>
    <message>
        <source>保存到</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>报告信息</source>
        <translation>Report details</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>已选择 %1 张照片</source>
        <translation>%1 pictures selected</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>热像报告</source>
        <translation>Thermal report</translation>
    </message>
    <message>
        <source>正在准备…</source>
        <translation>Preparing…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在导出：%1</source>
        <translation>Exporting: %1</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>模板文档 (%1)</source>
        <translation>Template document (%1)</translation>
    </message>
</context>
<context>
    <name>BuildingCheck</name>
    <message>
        <source>室内温度与室外温度相同，无法计算 f_Rsi。</source>
        <translation>The inside and outside temperatures are equal; f_Rsi cannot be computed.</translation>
    </message>
    <message>
        <source>室内相对湿度必须大于 0 且不超过 100 %。</source>
        <translation>The inside relative humidity must be above 0 and at most 100 %.</translation>
    </message>
    <message>
        <source>请输入数字。</source>
        <translation>Please enter numbers.</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>两个点的原始值相同，无法校准。请选择原始值不同的两个像素。</source>
        <translation>Both points have the same raw value, so no calibration can be made. Choose two pixels with different raw values.</translation>
    </message>
    <message>
        <source>两个点的温度相同，无法校准。</source>
        <translation>Both points have the same temperature, so no calibration can be made.</translation>
    </message>
    <message>
        <source>增益不能为零，增益和偏移必须是有限的数字。</source>
        <translation>The gain must not be zero, and gain and offset must be finite numbers.</translation>
    </message>
    <message>
        <source>原始值</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>校准至少需要两个点。</source>
        <translation>A calibration needs two points at least.</translation>
    </message>
    <message>
        <source>参考温度超出了可计算的范围（-223 ℃ 到 2726 ℃）。</source>
        <translation>A reference temperature lies outside the range that can be computed (-223 ℃ to 2726 ℃).</translation>
    </message>
    <message>
        <source>℃ = %1 × 原始值 + %2</source>
        <translation>℃ = %1 × raw + %2</translation>
    </message>
    <message>
        <source>原始值 = %1 × L(T) + %2，波段 %3–%4 µm</source>
        <translation>raw = %1 × L(T) + %2, band %3–%4 µm</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>增益和偏移：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Gain and offset: ℃ = gain × raw + offset</translation>
    </message>
    <message>
        <source>选取点 %1</source>
        <translation>Pick point %1</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>偏移 (℃)</source>
        <translation>Offset (℃)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>删除校准</source>
        <translation>Remove calibration</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2: raw value %3</translation>
    </message>
    <message>
        <source>请点击图像…</source>
        <translation>Click the picture…</translation>
    </message>
    <message>
        <source>未选取</source>
        <translation>not picked</translation>
    </message>
    <message>
        <source>%1 没有校准：显示原始值。</source>
        <translation>%1 has no calibration: raw values are shown.</translation>
    </message>
    <message>
        <source>请先在图像上选取两个点。</source>
        <translation>First pick two points on the picture.</translation>
    </message>
    <message>
        <source>两点</source>
        <translation>Two points</translation>
    </message>
    <message>
        <source>在图像上选取两个像素，然后输入相机为它们显示的温度（见相机屏幕或它保存的照片）。</source>
        <translation>Pick two pixels on the picture, then type the temperatures the camera showed for them (on its screen or in the picture it saved).</translation>
    </message>
    <message>
        <source>残差 %1 %2</source>
        <translation>residual %1 %2</translation>
    </message>
    <message>
        <source>添加点</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>辐射：原始值 = G × L(T) + O</source>
        <translation>Radiance: raw = G × L(T) + O</translation>
    </message>
    <message>
        <source>线性：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Linear: ℃ = gain × raw + offset</translation>
    </message>
    <message>
        <source>波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>发射率低于 1 时，所输入的是表面的真实温度，按物体参数中的反射温度换算。</source>
        <translation>Below 1, the temperature typed is the surface’s true temperature, converted with the reflected temperature of the object parameters.</translation>
    </message>
    <message>
        <source>%1 的校准：%2</source>
        <translation>Calibration of %1: %2</translation>
    </message>
    <message>
        <source>波段的下限必须小于上限。</source>
        <translation>The band’s lower limit must be below its upper limit.</translation>
    </message>
    <message>
        <source>点 %1 的温度</source>
        <translation>Temperature of point %1</translation>
    </message>
    <message>
        <source>点 %1 的发射率</source>
        <translation>Emissivity of point %1</translation>
    </message>
    <message>
        <source>波段下限 (µm)</source>
        <translation>Band minimum (µm)</translation>
    </message>
    <message>
        <source>波段上限 (µm)</source>
        <translation>Band maximum (µm)</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>测量复制到右图 →</source>
        <translation>Copy measurements to the right →</translation>
    </message>
    <message>
        <source>← 测量复制到左图</source>
        <translation>← Copy measurements to the left</translation>
    </message>
    <message>
        <source>两张照片使用左图的手动色标和色板。</source>
        <translation>Both pictures use the left picture&apos;s manual scale and palette.</translation>
    </message>
    <message>
        <source>两张照片使用同一色标（覆盖两张照片的范围）和左图的色板。</source>
        <translation>Both pictures use one scale (covering both pictures&apos; ranges) and the left picture&apos;s palette.</translation>
    </message>
    <message>
        <source>左图最大 (%1)</source>
        <translation>Left max (%1)</translation>
    </message>
    <message>
        <source>右图最大 (%1)</source>
        <translation>Right max (%1)</translation>
    </message>
    <message>
        <source>最大差 (%1)</source>
        <translation>Max difference (%1)</translation>
    </message>
    <message>
        <source>左图平均 (%1)</source>
        <translation>Left mean (%1)</translation>
    </message>
    <message>
        <source>右图平均 (%1)</source>
        <translation>Right mean (%1)</translation>
    </message>
    <message>
        <source>平均差 (%1)</source>
        <translation>Mean difference (%1)</translation>
    </message>
    <message>
        <source>左图 − 右图：蓝 −%1，白 0，红 +%1 %2</source>
        <translation>Left − right: blue −%1, white 0, red +%1 %2</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>无法移到回收站</source>
        <translation>Could not move to the trash</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>The trash folder %1 cannot be made</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>无法写入回收站 %1：%2</source>
        <translation>Cannot write into the trash %1: %2</translation>
    </message>
    <message>
        <source>无法复制到回收站 %1：%2</source>
        <translation>Cannot copy it into the trash %1: %2</translation>
    </message>
    <message>
        <source>回收站中的副本与相机中的文件不一致</source>
        <translation>The copy in the trash differs from the file on the camera</translation>
    </message>
</context>
<context>
    <name>DetailsMediaRows</name>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Voice note</translation>
    </message>
</context>
<context>
    <name>DifferencePanel</name>
    <message>
        <source>温差</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>表达式</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Recommended action</translation>
    </message>
    <message>
        <source>输入的温度</source>
        <translation>Typed temperature</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmospheric temperature</translation>
    </message>
    <message>
        <source>添加温差</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>最大值高于</source>
        <translation>Maximum above</translation>
    </message>
    <message>
        <source>最小值低于</source>
        <translation>Minimum below</translation>
    </message>
    <message>
        <source>设置报警</source>
        <translation>Set alarm</translation>
    </message>
</context>
<context>
    <name>DynamicLabel</name>
    <message>
        <source>MyLabl</source>
        <translation>My label</translation>
    </message>
</context>
<context>
    <name>ExportEngine</name>
    <message>
        <source>无法重命名临时文件 %1</source>
        <translation>Cannot rename the temporary file %1</translation>
    </message>
    <message>
        <source>导出已取消。</source>
        <translation>The export was cancelled.</translation>
    </message>
    <message>
        <source>没有写入任何文件。</source>
        <translation>No file was written.</translation>
    </message>
    <message>
        <source>已写入 %1 个文件到 %2：</source>
        <translation>%1 file(s) written to %2:</translation>
    </message>
    <message>
        <source>%1 项失败：</source>
        <translation>%1 failed:</translation>
    </message>
    <message>
        <source>没有选择文件夹。</source>
        <translation>No folder was chosen.</translation>
    </message>
    <message>
        <source>%1 不是文件夹。</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中写入文件：%2</source>
        <translation>Cannot write files in the folder %1: %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>Cannot create the workbook</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>已写入文档：%1</source>
        <translation>Document written: %1</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>无法复制或移动此文件。</source>
        <translation>The file could not be copied or moved.</translation>
    </message>
    <message>
        <source>以下文件未能粘贴：</source>
        <translation>These files were not pasted:</translation>
    </message>
    <message>
        <source>以及另外 %1 项。</source>
        <translation>...and %1 more.</translation>
    </message>
    <message>
        <source>以下项目未能删除：</source>
        <translation>These items were not deleted:</translation>
    </message>
</context>
<context>
    <name>FindingEvaluator</name>
    <message>
        <source>没有标签为 %1 的测量</source>
        <translation>No measurement is labelled %1</translation>
    </message>
    <message>
        <source>测量没有数值</source>
        <translation>The measurement has no values</translation>
    </message>
</context>
<context>
    <name>FindingPanel</name>
    <message>
        <source>有霉变风险</source>
        <translation>mould risk</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Location/component</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Probable cause</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>露点：%1</source>
        <translation>Dew point: %1</translation>
    </message>
    <message>
        <source>f_Rsi 需要温度：请先校准。</source>
        <translation>f_Rsi needs temperatures: calibrate first.</translation>
    </message>
    <message>
        <source>自动（%1）</source>
        <translation>Automatic (%1)</translation>
    </message>
    <message>
        <source>已知</source>
        <translation>Known</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Building conditions</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Inside temperature T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Outside temperature T_e</translation>
    </message>
    <message>
        <source>室内相对湿度</source>
        <translation>Inside relative humidity</translation>
    </message>
    <message>
        <source>f_Rsi 限值</source>
        <translation>f_Rsi limit</translation>
    </message>
</context>
<context>
    <name>FindingReport</name>
    <message>
        <source>温度按用户为相机型号 %1 设置的辐射校准（%2–%3 µm 波段）得出，经物体参数修正，以 %4 显示。</source>
        <translation>Temperatures come from the radiance calibration set by the user for camera type %1 (%2–%3 µm band), corrected with the object parameters, and are shown in %4.</translation>
    </message>
    <message>
        <source>温度按用户为相机型号 %1 设置的线性校准（由原始值换算）得出，经物体参数修正，以 %2 显示。</source>
        <translation>Temperatures come from the linear calibration set by the user for camera type %1 (converted from raw values), corrected with the object parameters, and are shown in %2.</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Atmospheric temperature</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Inside temperature T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Outside temperature T_e</translation>
    </message>
    <message>
        <source>室内相对湿度 RH_i</source>
        <translation>Inside relative humidity RH_i</translation>
    </message>
    <message>
        <source>露点</source>
        <translation>Dew point</translation>
    </message>
    <message>
        <source>f_Rsi 限值（霉变风险）</source>
        <translation>f_Rsi limit (mould risk)</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Building conditions</translation>
    </message>
    <message>
        <source>未填写</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Location/component</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Probable cause</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Summary of findings</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>最大温差</source>
        <translation>Largest difference</translation>
    </message>
    <message>
        <source>建筑风险</source>
        <translation>Building risks</translation>
    </message>
    <message>
        <source>电气</source>
        <translation>Electrical</translation>
    </message>
    <message>
        <source>建筑</source>
        <translation>Building</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>新建文件夹</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Show in File Manager</translation>
    </message>
</context>
<context>
    <name>ImageAnalysisK52</name>
    <message>
        <source>此照片的红外数据全为零，无法分析。
%1</source>
        <translation>The infrared data of this picture is all zeros and cannot be analysed.
%1</translation>
    </message>
    <message>
        <source>无法读取此文件，或它不是热像仪拍摄的照片。
%1</source>
        <translation>This file cannot be read, or it is not a picture taken by the thermal camera.
%1</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>导出 PNG</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>PDF 报告</source>
        <translation>PDF Report</translation>
    </message>
    <message>
        <source>没有可见光照片</source>
        <translation>No visible-light photo</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2: raw value %3</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的原始值</source>
        <translation>Move the mouse over the picture to see the raw value at that point</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Photo/Video Analysis</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>Camera type</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Voice note</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>原始值范围</source>
        <translation>Raw value range</translation>
    </message>
    <message>
        <source>最高点</source>
        <translation>Hottest point</translation>
    </message>
    <message>
        <source>最低点</source>
        <translation>Coldest point</translation>
    </message>
    <message>
        <source>数值为相机的原始值，未经校准，不是温度（温度单位 %1、距离单位 %2 不适用）。</source>
        <translation>Values are the camera&apos;s raw values, uncalibrated, not temperatures (the temperature unit %1 and the distance unit %2 do not apply).</translation>
    </message>
    <message>
        <source>热像分析报告</source>
        <translation>Thermal Analysis Report</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>温度范围</source>
        <translation>Temperature range</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>VELK Thermal Camera</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Captured</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>相机断开连接</source>
        <translation>Camera Disconnected</translation>
    </message>
    <message>
        <source>设备已失去连接!</source>
        <translation>The camera has lost its connection!</translation>
    </message>
    <message>
        <source>请拔下USB数据线，重新连接并重新启动软件。</source>
        <translation>Please unplug the USB cable, plug it in again and restart the program.</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>File error!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Invalid folder!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>存在重名文件，是否覆盖?</source>
        <translation>A file with the same name already exists. Replace it?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Keep Both</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>This name already exists!</translation>
    </message>
    <message>
        <source>新文件夹名称:</source>
        <translation>New folder name:</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>The name is too long!</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>The folder already exists</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>由于找不到explorer.exe,无法执行打开文件夹所在位置功能。</source>
        <translation>Cannot show the folder because explorer.exe was not found.</translation>
    </message>
    <message>
        <source>由于找不到文件管理器,无法执行打开文件夹所在位置功能。</source>
        <translation>Cannot show the folder because no file manager was found.</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message numerus="yes">
        <source>要把这 %n 张照片从相机移到回收站吗?</source>
        <translation>
            <numerusform>Move %n picture from the camera to the trash?</numerusform>
            <numerusform>Move %n pictures from the camera to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>上次剪切未能完成，以下文件同时留在原文件夹和目标文件夹中：</source>
        <translation>The last cut did not finish: these files are now in both the original and the target folder:</translation>
    </message>
    <message>
        <source>复制设置</source>
        <translation>Copy set-up</translation>
    </message>
    <message>
        <source>粘贴设置…</source>
        <translation>Paste set-up…</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Undo apply set-up</translation>
    </message>
</context>
<context>
    <name>IsothermPanel</name>
    <message>
        <source>范围</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>高于</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>低于</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>区间</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>颜色…</source>
        <translation>Colour…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>占画面</source>
        <translation>Share of frame</translation>
    </message>
    <message>
        <source>等温线颜色</source>
        <translation>Isotherm colour</translation>
    </message>
    <message>
        <source>结露风险（低于露点）</source>
        <translation>Condensation risk (below the dew point)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Mould risk (f_Rsi below its limit)</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>相机已断开，录制已停止。</source>
        <translation>The camera was disconnected; the recording has stopped.</translation>
    </message>
    <message>
        <source>还没有来自相机的画面。</source>
        <translation>No picture has come from the camera yet.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>无法写入 %1。</source>
        <translation>Cannot write %1.</translation>
    </message>
</context>
<context>
    <name>LiveCaptureBar</name>
    <message>
        <source>录像已保存：%1</source>
        <translation>Recording saved: %1</translation>
    </message>
    <message>
        <source>快照</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>将当前画面保存为 PNG，放入相册文件夹</source>
        <translation>Save the current picture as a PNG in the album folder</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>将画面录制为 MJPEG AVI，放入相册文件夹</source>
        <translation>Record the picture as an MJPEG AVI in the album folder</translation>
    </message>
    <message>
        <source>3 秒内没有收到相机画面。请检查：相机是否被其他程序占用（设备忙），以及当前用户是否有权限读取 /dev/video*（例如是否属于 video 组）。</source>
        <translation>No picture from the camera for 3 s. Check whether another program is using the camera (device busy) and whether you may open /dev/video* (for example, membership of the group video).</translation>
    </message>
    <message>
        <source>快照已保存：%1</source>
        <translation>Snapshot saved: %1</translation>
    </message>
    <message>
        <source>录制中 %1</source>
        <translation>Recording %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>测量格式无效。</source>
        <translation>The measurement is not written correctly.</translation>
    </message>
    <message>
        <source>区域的宽度和高度必须至少为 1 个像素。</source>
        <translation>An area must be at least 1 pixel wide and 1 pixel high.</translation>
    </message>
    <message>
        <source>测量完全位于图像之外。</source>
        <translation>The measurement lies entirely outside the picture.</translation>
    </message>
    <message>
        <source>坐标超出允许范围（最大 %1）。</source>
        <translation>A coordinate is out of range (at most %1).</translation>
    </message>
    <message>
        <source>标签不能为空。</source>
        <translation>A label cannot be empty.</translation>
    </message>
    <message>
        <source>标签最多 %1 个字符。</source>
        <translation>A label has at most %1 characters.</translation>
    </message>
    <message>
        <source>标签只能包含字母、数字、空格、_ 和 #，且不能以空格开头或结尾。</source>
        <translation>A label holds only letters, digits, spaces, _ and #, and does not start or end with a space.</translation>
    </message>
    <message>
        <source>另一个测量已使用此标签。</source>
        <translation>Another measurement already has this label.</translation>
    </message>
    <message>
        <source>此标签是另一种测量的编号。</source>
        <translation>This label is the numbering of another kind of measurement.</translation>
    </message>
    <message>
        <source>多边形需要至少 3 个、至多 %1 个角点，每个角点两个数字。</source>
        <translation>A polygon needs 3 to %1 corners, each given as two numbers.</translation>
    </message>
    <message>
        <source>区域内没有任何像素中心。</source>
        <translation>The area holds no pixel centre.</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>值/平均 (%1)</source>
        <translation>Value/mean (%1)</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小点</source>
        <translation>Min at</translation>
    </message>
    <message>
        <source>最大点</source>
        <translation>Max at</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixels</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ObjectParameters</name>
    <message>
        <source>发射率必须大于 0 且不大于 1。</source>
        <translation>The emissivity must be above 0 and at most 1.</translation>
    </message>
    <message>
        <source>相对湿度必须在 0 到 100 % 之间。</source>
        <translation>The relative humidity must lie between 0 and 100 %.</translation>
    </message>
    <message>
        <source>距离不能为负数。</source>
        <translation>The distance must not be negative.</translation>
    </message>
    <message>
        <source>窗口透过率必须大于 0 且不大于 1。</source>
        <translation>The window transmission must be above 0 and at most 1.</translation>
    </message>
    <message>
        <source>温度必须是高于绝对零度的有限数字。</source>
        <translation>Temperatures must be finite numbers above absolute zero.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflected temperature</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Window transmission</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Window temperature</translation>
    </message>
</context>
<context>
    <name>ObjectParametersPanel</name>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflected temperature</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Window transmission</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Window temperature</translation>
    </message>
    <message>
        <source>用于此照片</source>
        <translation>For this picture</translation>
    </message>
    <message>
        <source>作为所有照片的默认值</source>
        <translation>As the default of every picture</translation>
    </message>
    <message>
        <source>用于所选测量（发射率、反射温度、距离）</source>
        <translation>For the selected measurement (emissivity, reflected temperature, distance)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>此照片使用默认值</source>
        <translation>Use the defaults for this picture</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>Helpers</translation>
    </message>
    <message>
        <source>由所选区域（褶皱铝箔）得出反射温度</source>
        <translation>Reflected temperature from the selected area (crumpled foil)</translation>
    </message>
    <message>
        <source>求反射温度</source>
        <translation>Find reflected temperature</translation>
    </message>
    <message>
        <source>由所选测量的真实温度得出发射率</source>
        <translation>Emissivity from the selected measurement’s true temperature</translation>
    </message>
    <message>
        <source>真实温度</source>
        <translation>True temperature</translation>
    </message>
    <message>
        <source>求发射率</source>
        <translation>Find emissivity</translation>
    </message>
</context>
<context>
    <name>ObjectTemperature</name>
    <message>
        <source>无值：反射、大气或窗口的辐射超过了测得的辐射</source>
        <translation>No value: the reflected, air or window radiance exceeds what was measured</translation>
    </message>
    <message>
        <source>无值：超出校准和辐射模型的范围</source>
        <translation>No value: beyond the range of the calibration and the radiance model</translation>
    </message>
</context>
<context>
    <name>Ondavi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>VELK Thermal Camera</translation>
    </message>
    <message>
        <source>Camera Connection</source>
        <translation>Camera Connection</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>The camera is connecting. Do not unplug it until the connection is complete!</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>未找到相机。请用 USB 线连接相机并开机，在相机的 USB 设置中选择视频（UVC）模式，然后点击上方的刷新按钮。</source>
        <translation>No camera found. Connect the camera with its USB cable and switch it on, choose the video (UVC) mode in the camera&apos;s USB settings, then click the refresh button above.</translation>
    </message>
    <message>
        <source>刷新相机列表</source>
        <translation>Refresh the camera list</translation>
    </message>
</context>
<context>
    <name>OverlayPanel</name>
    <message>
        <source>偏移 x %1, y %2 像素</source>
        <translation>Shift x %1, y %2 pixels</translation>
    </message>
    <message>
        <source>叠加方式</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>红外比例/边缘强度</source>
        <translation>Infrared share / edge strength</translation>
    </message>
    <message>
        <source>画中画大小</source>
        <translation>Picture-in-picture size</translation>
    </message>
    <message>
        <source>对齐（%1）</source>
        <translation>Alignment (%1)</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>取消选点</source>
        <translation>Cancel picking</translation>
    </message>
    <message>
        <source>选一对对应点</source>
        <translation>Pick a pair of matching points</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>此照片没有可见光照片，无法叠加。</source>
        <translation>This picture has no visible-light photo to lay over.</translation>
    </message>
    <message>
        <source>先点击照片中的一处，再点击红外图像中的同一处。</source>
        <translation>Click a place in the photo, then the same place in the infrared picture.</translation>
    </message>
    <message>
        <source>拖动可移动照片，滚轮可缩放；对齐对此型号的所有照片有效。</source>
        <translation>Drag to move the photo, use the wheel to scale it; the alignment holds for every picture of this camera type.</translation>
    </message>
</context>
<context>
    <name>PasteTask</name>
    <message>
        <source>原文件已不存在。</source>
        <translation>The original file no longer exists.</translation>
    </message>
    <message>
        <source>无法读取原文件：相机或磁盘可能已断开连接。</source>
        <translation>The original file cannot be read: the camera or disk may have been disconnected.</translation>
    </message>
    <message>
        <source>没有读取原文件的权限。</source>
        <translation>You have no permission to read the original file.</translation>
    </message>
    <message>
        <source>原文件不是普通文件。</source>
        <translation>The original is not a regular file.</translation>
    </message>
    <message>
        <source>复制时原文件发生了变化。</source>
        <translation>The original file changed while it was being copied.</translation>
    </message>
    <message>
        <source>目标文件夹中已有同名项目。</source>
        <translation>An item with the same name already exists in the target folder.</translation>
    </message>
    <message>
        <source>目标就是原文件本身。</source>
        <translation>The target is the original file itself.</translation>
    </message>
    <message>
        <source>目标磁盘已满。</source>
        <translation>The target disk is full.</translation>
    </message>
    <message>
        <source>文件太大，目标磁盘无法存放。</source>
        <translation>The file is too large for the target disk.</translation>
    </message>
    <message>
        <source>目标磁盘为只读。</source>
        <translation>The target disk is read-only.</translation>
    </message>
    <message>
        <source>没有写入目标文件夹的权限。</source>
        <translation>You have no permission to write to the target folder.</translation>
    </message>
    <message>
        <source>目标文件夹已不存在。</source>
        <translation>The target folder no longer exists.</translation>
    </message>
    <message>
        <source>无法写入目标磁盘：它可能已断开连接或已损坏。</source>
        <translation>The target disk cannot be written: it may have been disconnected or be damaged.</translation>
    </message>
    <message>
        <source>复制失败：%1</source>
        <translation>Copying failed: %1</translation>
    </message>
    <message>
        <source>已复制，但原文件所在的磁盘为只读，原文件仍在原处。</source>
        <translation>Copied, but the original&apos;s disk is read-only: the original is still where it was.</translation>
    </message>
    <message>
        <source>已复制，但没有删除原文件的权限，原文件仍在原处。</source>
        <translation>Copied, but you have no permission to remove the original: it is still where it was.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：相机或磁盘可能已断开连接。</source>
        <translation>Copied, but the original could not be removed: the camera or disk may have been disconnected.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：%1</source>
        <translation>Copied, but the original could not be removed: %1</translation>
    </message>
</context>
<context>
    <name>PhotoOverlay</name>
    <message>
        <source>画中画</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>边缘细节</source>
        <translation>Edge detail</translation>
    </message>
    <message>
        <source>仅等温线处显示红外</source>
        <translation>Infrared only where an isotherm holds</translation>
    </message>
    <message>
        <source>仅红外</source>
        <translation>Infrared only</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>无法保存设置：%1</source>
        <translation>Cannot save the settings: %1</translation>
    </message>
</context>
<context>
    <name>RecordingDetails</name>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>已损坏：长度字段为 %1 字节，数据有 %2 字节</source>
        <translation>damaged: its length field says %1 bytes, the data has %2</translation>
    </message>
    <message>
        <source>格式未知，%1 字节</source>
        <translation>format unknown, %1 bytes</translation>
    </message>
    <message>
        <source>WAV，长度未知（%1 字节）</source>
        <translation>WAV, length unknown (%1 bytes)</translation>
    </message>
    <message>
        <source>WAV，%1（%2 字节）</source>
        <translation>WAV, %1 (%2 bytes)</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>公司</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Report date</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Wind</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>报告信息</source>
        <translation>Report details</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>Write report</translation>
    </message>
</context>
<context>
    <name>ReportSetup</name>
    <message>
        <source>文件太大，不是报告设置文件</source>
        <translation>The file is too large to be a report set-up</translation>
    </message>
    <message>
        <source>文件已损坏或不是报告设置文件：%1</source>
        <translation>The file is damaged or not a report set-up: %1</translation>
    </message>
    <message>
        <source>不是报告设置文件（缺少 %1）</source>
        <translation>Not a report set-up (%1 is missing)</translation>
    </message>
    <message>
        <source>报告设置文件已损坏：%1</source>
        <translation>The report set-up is damaged: %1</translation>
    </message>
    <message>
        <source>不是报告设置文件</source>
        <translation>Not a report set-up</translation>
    </message>
    <message>
        <source>此报告设置文件的版本（%1）不受支持</source>
        <translation>This report set-up&apos;s version (%1) is not supported</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级不完整</source>
        <translation>The report set-up&apos;s severity scheme is incomplete</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级无效（界限须逐级递增）</source>
        <translation>The report set-up&apos;s severity scheme is invalid (the limits must rise from class to class)</translation>
    </message>
    <message>
        <source>报告设置文件的物体参数无效</source>
        <translation>The report set-up&apos;s object parameters are invalid</translation>
    </message>
    <message>
        <source>报告设置文件的单位无效</source>
        <translation>The report set-up&apos;s units are invalid</translation>
    </message>
    <message>
        <source>报告设置文件中的公司标志不是可读的图片</source>
        <translation>The company logo in the report set-up is not a readable picture</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”缺失或名称无效</source>
        <translation>The template &quot;%1&quot; in the report set-up is missing or badly named</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”无法读取：%2</source>
        <translation>The template &quot;%1&quot; in the report set-up cannot be read: %2</translation>
    </message>
    <message>
        <source>%1：“%2” → “%3”</source>
        <translation>%1: &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>严重程度等级将被替换</source>
        <translation>The severity scheme will be replaced</translation>
    </message>
    <message>
        <source>默认物体参数将被替换</source>
        <translation>The default object parameters will be replaced</translation>
    </message>
    <message>
        <source>公司标志将被移除</source>
        <translation>The company logo will be removed</translation>
    </message>
    <message>
        <source>公司标志将被替换</source>
        <translation>The company logo will be replaced</translation>
    </message>
    <message>
        <source>新模板：%1</source>
        <translation>New template: %1</translation>
    </message>
    <message>
        <source>模板将被替换：%1</source>
        <translation>Template replaced: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1</source>
        <translation>Cannot write the settings file %1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>温度由您为 %1 设置的校准得出（%2），经物体参数修正，以 %3 显示；相机文件本身只有原始值。</source>
        <translation>Temperatures come from the calibration you set for %1 (%2), corrected with the object parameters, and are shown in %3; the camera’s file itself holds raw values only.</translation>
    </message>
</context>
<context>
    <name>ResultListDialog</name>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to clipboard</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>自动（照片的范围）</source>
        <translation>Automatic (the picture&apos;s range)</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>锁定：下一张照片使用同一色标</source>
        <translation>Lock: the next picture uses the same scale</translation>
    </message>
    <message>
        <source>打开其他照片时保留此手动色标，以便在同一色标上比较照片。</source>
        <translation>Keeps this manual scale when another picture is opened, so that pictures can be compared on one scale.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Software manual</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>PDF template</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Default album folder</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Default PDF/Excel folder</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Language (takes effect after restarting the software):</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>没有找到可以打开 PDF 文件的程序。软件手册在：
%1</source>
        <translation>No program to open PDF files was found. The software manual is here:
%1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Open containing folder</translation>
    </message>
    <message>
        <source>公司标志</source>
        <translation>Company logo</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>严重程度等级</source>
        <translation>Severity scheme</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>无法读取此图片：%1
%2</source>
        <translation>Cannot read this picture: %1
%2</translation>
    </message>
    <message>
        <source>自定义模板：%1</source>
        <translation>Own templates: %1</translation>
    </message>
    <message>
        <source>添加模板…</source>
        <translation>Add template…</translation>
    </message>
    <message>
        <source>移除…</source>
        <translation>Remove…</translation>
    </message>
    <message>
        <source>保存模板以编辑…</source>
        <translation>Save template to edit…</translation>
    </message>
    <message>
        <source>导出报告设置…</source>
        <translation>Export report set-up…</translation>
    </message>
    <message>
        <source>导入报告设置…</source>
        <translation>Import report set-up…</translation>
    </message>
    <message>
        <source>撤销导入</source>
        <translation>Undo import</translation>
    </message>
    <message>
        <source>添加模板</source>
        <translation>Add template</translation>
    </message>
    <message>
        <source>报告模板 (*.odt *.docx)</source>
        <translation>Report templates (*.odt *.docx)</translation>
    </message>
    <message>
        <source>“%1”是预设模板的名称</source>
        <translation>&quot;%1&quot; is the name of a preset template</translation>
    </message>
    <message>
        <source>无法保存模板 %1：%2</source>
        <translation>Cannot keep the template %1: %2</translation>
    </message>
    <message>
        <source>移除模板</source>
        <translation>Remove template</translation>
    </message>
    <message>
        <source>模板:</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>无法删除 %1</source>
        <translation>Cannot delete %1</translation>
    </message>
    <message>
        <source>保存模板以编辑</source>
        <translation>Save template to edit</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (*.odt);;Word 文档 (*.docx)</source>
        <translation>OpenDocument text (*.odt);;Word document (*.docx)</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>导出报告设置</source>
        <translation>Export report set-up</translation>
    </message>
    <message>
        <source>报告设置 (*.zip)</source>
        <translation>Report set-up (*.zip)</translation>
    </message>
    <message>
        <source>导入报告设置</source>
        <translation>Import report set-up</translation>
    </message>
    <message>
        <source>无法导入 %1：%2</source>
        <translation>Cannot import %1: %2</translation>
    </message>
    <message>
        <source>此报告设置与当前设置相同，没有需要更改的内容。</source>
        <translation>This report set-up is the one in force: nothing changes.</translation>
    </message>
    <message>
        <source>导入将更改：
%1

之后可以用“撤销导入”恢复。是否导入？</source>
        <translation>Importing changes:
%1

&quot;Undo import&quot; restores the set-up before. Import?</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>无法在此文件夹中写入报告：%1</source>
        <translation>Reports cannot be written in this folder: %1</translation>
    </message>
</context>
<context>
    <name>SetupApplier</name>
    <message>
        <source>对象参数</source>
        <translation>Object parameters</translation>
    </message>
    <message>
        <source>测量（含各自参数、标签、温差和报警）</source>
        <translation>Measurements (with their own parameters, labels, differences and alarms)</translation>
    </message>
    <message>
        <source>温标</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherms</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>建筑条件</source>
        <translation>Building conditions</translation>
    </message>
    <message>
        <source>文字和箭头</source>
        <translation>Texts and arrows</translation>
    </message>
    <message>
        <source>已应用</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>源图片本身，未更改</source>
        <translation>The source itself; left as it was</translation>
    </message>
    <message>
        <source>无法读取文件，未更改</source>
        <translation>The file cannot be read; left as it was</translation>
    </message>
    <message>
        <source>没有红外图像，未更改</source>
        <translation>No infrared picture; left as it was</translation>
    </message>
    <message>
        <source>已保存的设置已损坏，未更改</source>
        <translation>Its stored set-up is damaged; left as it was</translation>
    </message>
    <message>
        <source>无法保存设置，未更改</source>
        <translation>The set-up cannot be saved; left as it was</translation>
    </message>
    <message>
        <source>无法读取 %1。</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>%1 没有红外图像。</source>
        <translation>%1 has no infrared picture.</translation>
    </message>
    <message>
        <source>%1 已保存的设置已损坏。</source>
        <translation>The stored set-up of %1 is damaged.</translation>
    </message>
</context>
<context>
    <name>SetupApplyDialog</name>
    <message>
        <source>应用设置到其他照片</source>
        <translation>Apply set-up to other pictures</translation>
    </message>
    <message>
        <source>复制此照片设置的以下部分（结论文字不会复制）：</source>
        <translation>Copy these parts of this picture&apos;s set-up (the finding&apos;s texts are never copied):</translation>
    </message>
    <message>
        <source>正在应用设置…</source>
        <translation>Applying the set-up…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>没有像素而未复制的测量：%1</source>
        <translation>measurements left out, no pixel on this picture: %1</translation>
    </message>
</context>
<context>
    <name>SetupClipboard</name>
    <message>
        <source>复制设置</source>
        <translation>Copy set-up</translation>
    </message>
    <message>
        <source>无法复制 %1 的设置：%2</source>
        <translation>Cannot copy the set-up of %1: %2</translation>
    </message>
    <message>
        <source>设置已应用到 %1 张照片（共 %2 张）。</source>
        <translation>Set-up applied to %1 of %2 pictures.</translation>
    </message>
    <message>
        <source>已取消，未处理的照片：%1 张。</source>
        <translation>Cancelled; pictures not processed: %1.</translation>
    </message>
    <message>
        <source>粘贴设置</source>
        <translation>Paste set-up</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Undo apply set-up</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>Cannot undo the applied set-up: %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>No applied set-up to undo.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>The set-up of %n picture was restored.</numerusform>
            <numerusform>The set-ups of %n pictures were restored.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeverityScheme</name>
    <message>
        <source>无缺陷</source>
        <translation>No deficiency</translation>
    </message>
    <message>
        <source>可能缺陷</source>
        <translation>Possible deficiency</translation>
    </message>
    <message>
        <source>很可能缺陷</source>
        <translation>Probable deficiency</translation>
    </message>
    <message>
        <source>监视至纠正</source>
        <translation>Monitor until corrected</translation>
    </message>
    <message>
        <source>重大缺陷</source>
        <translation>Major discrepancy</translation>
    </message>
    <message>
        <source>同类部件之间</source>
        <translation>Between similar components</translation>
    </message>
    <message>
        <source>相对环境或参考</source>
        <translation>Against ambient or a reference</translation>
    </message>
    <message>
        <source>无需措施</source>
        <translation>No action needed</translation>
    </message>
    <message>
        <source>可能存在缺陷，需进一步调查</source>
        <translation>Possible deficiency; warrants investigation</translation>
    </message>
    <message>
        <source>很可能存在缺陷，在时间允许时维修</source>
        <translation>Probable deficiency; repair as time permits</translation>
    </message>
    <message>
        <source>监视，直至能够采取纠正措施</source>
        <translation>Monitor until corrective measures can be taken</translation>
    </message>
    <message>
        <source>重大缺陷，立即维修</source>
        <translation>Major discrepancy; repair immediately</translation>
    </message>
    <message>
        <source>结露风险（表面低于露点）</source>
        <translation>Condensation risk (surface below the dew point)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Mould risk (f_Rsi below its limit)</translation>
    </message>
</context>
<context>
    <name>SeveritySchemeDialog</name>
    <message>
        <source>严重程度等级</source>
        <translation>Severity scheme</translation>
    </message>
    <message>
        <source>温差（K）超过下限即属于该等级；最低等级含下限本身。</source>
        <translation>A difference (K) above a lower limit belongs to that class; the lowest class includes its limit.</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>同类部件之间 (K)</source>
        <translation>Similar components (K)</translation>
    </message>
    <message>
        <source>相对环境或参考 (K)</source>
        <translation>Ambient or reference (K)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Recommended action</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>双击选择颜色</source>
        <translation>Double-click to choose a colour</translation>
    </message>
    <message>
        <source>下限必须是数字，并且逐级增大。</source>
        <translation>The lower limits must be numbers that rise from class to class.</translation>
    </message>
</context>
<context>
    <name>TemperatureDifference</name>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
</context>
<context>
    <name>TemplatePresets</name>
    <message>
        <source>公司</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Report date</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Summary of findings</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Object parameters</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Location/component</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Probable cause</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>温差</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotherms</translation>
    </message>
</context>
<context>
    <name>TemplateReport</name>
    <message>
        <source>无法打开模板 %1：%2</source>
        <translation>Cannot open the template %1: %2</translation>
    </message>
    <message>
        <source>模板 %1 太大</source>
        <translation>The template %1 is too large</translation>
    </message>
    <message>
        <source>无法读取模板 %1：%2</source>
        <translation>Cannot read the template %1: %2</translation>
    </message>
    <message>
        <source>不是文本文档（%1）</source>
        <translation>Not a text document (%1)</translation>
    </message>
    <message>
        <source>既不是 OpenDocument 文本也不是 Word 文档</source>
        <translation>Neither an OpenDocument text nor a Word document</translation>
    </message>
    <message>
        <source>{{%1}} 不能放在这里</source>
        <translation>{{%1}} cannot stand here</translation>
    </message>
    <message>
        <source>{{%1}} 没有对应的开头</source>
        <translation>{{%1}} has no matching start</translation>
    </message>
    <message>
        <source>{{#%1}} 没有结尾 {{/%1}}</source>
        <translation>{{#%1}} has no end {{/%1}}</translation>
    </message>
    <message>
        <source>模板中有未知字段：%1</source>
        <translation>The template has unknown fields: %1</translation>
    </message>
    <message>
        <source>这些照片字段须放在 {{#pictures}} 与 {{/pictures}} 之间（或 {{#findings}} 与 {{/findings}} 之间）：%1</source>
        <translation>These picture fields must stand between {{#pictures}} and {{/pictures}} (or {{#findings}} and {{/findings}}): %1</translation>
    </message>
    <message>
        <source>已知字段：%1</source>
        <translation>Known fields: %1</translation>
    </message>
    <message>
        <source>从模板生成 PDF 需要 LibreOffice（soffice），但未安装。文档本身已写好。</source>
        <translation>PDF from a template needs LibreOffice (soffice), which is not installed. The document itself was written.</translation>
    </message>
    <message>
        <source>LibreOffice 没有在时限内完成转换</source>
        <translation>LibreOffice did not finish the conversion in time</translation>
    </message>
    <message>
        <source>LibreOffice 无法转换：%1</source>
        <translation>LibreOffice could not convert: %1</translation>
    </message>
</context>
<context>
    <name>ThermalPalette</name>
    <message>
        <source>高对比彩虹</source>
        <translation>High-contrast rainbow</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>极地</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>琥珀</source>
        <translation>Amber</translation>
    </message>
</context>
<context>
    <name>TrendWorkbook</name>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>cannot create the workbook</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR text</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Capture time (UTC)</translation>
    </message>
    <message>
        <source>无法写入工作簿</source>
        <translation>cannot write the workbook</translation>
    </message>
    <message>
        <source>无法重命名临时文件</source>
        <translation>cannot rename the temporary file</translation>
    </message>
</context>
<context>
    <name>ValueDisplay</name>
    <message>
        <source>无值</source>
        <translation>no value</translation>
    </message>
</context>
<context>
    <name>ValueSpinBox</name>
    <message>
        <source>大于 %1，至多 %2</source>
        <translation>above %1, at most %2</translation>
    </message>
    <message>
        <source>%1 至 %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>不是数字。允许：%1</source>
        <translation>Not a number. Allowed: %1</translation>
    </message>
    <message>
        <source>超出范围。允许：%1</source>
        <translation>Out of range. Allowed: %1</translation>
    </message>
</context>
<context>
    <name>VideoDecoder</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>The file does not exist: %1</translation>
    </message>
    <message>
        <source>OpenCV 无法打开此视频：%1</source>
        <translation>OpenCV cannot open this video: %1</translation>
    </message>
    <message>
        <source>此视频中没有可读取的帧：%1</source>
        <translation>This video has no frame that can be read: %1</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>Cannot read frame %1</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>此视频的帧过大（%1 x %2 像素，上限为 5000 万像素）：%3</source>
        <translation>The frames of this video are too large (%1 x %2 pixels, the limit is 50 megapixels): %3</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>这是相机屏幕的录像，不是辐射测温数据：此页不提供温度。</source>
        <translation>This is a recording of the camera&apos;s screen, not radiometric data: this page offers no temperatures.</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>下一帧</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>导出当前帧 PNG</source>
        <translation>Export current frame as PNG</translation>
    </message>
    <message>
        <source>导出帧范围…</source>
        <translation>Export frame range...</translation>
    </message>
    <message>
        <source>%1 帧/秒</source>
        <translation>%1 frames/s</translation>
    </message>
    <message>
        <source>帧率未知</source>
        <translation>frame rate unknown</translation>
    </message>
    <message>
        <source>%1 × %2 · %3 · %4 帧 · 时长 %5</source>
        <translation>%1 × %2 · %3 · %4 frames · length %5</translation>
    </message>
    <message>
        <source>帧 %1 / %2</source>
        <translation>Frame %1 / %2</translation>
    </message>
    <message>
        <source>帧 %1 / %2 · %3</source>
        <translation>Frame %1 / %2 · %3</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>Cannot read frame %1</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>从第几帧</source>
        <translation>From frame</translation>
    </message>
    <message>
        <source>到第几帧</source>
        <translation>To frame</translation>
    </message>
    <message>
        <source>已将 %1 帧保存到：%2</source>
        <translation>Saved %1 frames to: %2</translation>
    </message>
    <message>
        <source>只保存了 %1 帧（共 %2 帧）：%3</source>
        <translation>Only %1 of %2 frames were saved: %3</translation>
    </message>
</context>
<context>
    <name>VoiceNoteControl</name>
    <message>
        <source>语音备注</source>
        <translation>Voice note</translation>
    </message>
    <message>
        <source>%1 / %2 秒</source>
        <translation>%1 / %2 s</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 字节，格式未知</source>
        <translation>%1 bytes, format unknown</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>导出语音备注</source>
        <translation>Export voice note</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1：%2 未导出。</source>
        <translation>%1: %2 Not exported.</translation>
    </message>
    <message>
        <source>WAV 音频 (*.wav)</source>
        <translation>WAV audio (*.wav)</translation>
    </message>
    <message>
        <source>未知格式 (*.bin)</source>
        <translation>Unknown format (*.bin)</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 RIFF/WAVE），已按原样保存为 %1。</source>
        <translation>The voice note&apos;s format is unknown (not RIFF/WAVE); its bytes were saved unchanged as %1.</translation>
    </message>
</context>
<context>
    <name>VoiceNotePlayer</name>
    <message>
        <source>这张照片没有语音备注。</source>
        <translation>This picture has no voice note.</translation>
    </message>
    <message>
        <source>语音备注已损坏：其长度字段为 %1 字节，而数据有 %2 字节。</source>
        <translation>The voice note is damaged: its length field says %1 bytes, but the data holds %2 bytes.</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 WAV），无法播放。可以将其导出。</source>
        <translation>The voice note&apos;s format is unknown (not WAV), so it cannot be played. You can export it.</translation>
    </message>
    <message>
        <source>没有可用的音频输出设备，无法播放语音备注。请检查扬声器或耳机是否已连接，音频服务是否在运行。</source>
        <translation>There is no audio output device, so the voice note cannot be played. Check that speakers or headphones are connected and that the sound service is running.</translation>
    </message>
    <message>
        <source>语音备注的 WAV 编码无法播放（不是 PCM）。可以将其导出。</source>
        <translation>The voice note&apos;s WAV encoding cannot be played (it is not PCM). You can export it.</translation>
    </message>
    <message>
        <source>无法读取语音备注：%1</source>
        <translation>Cannot read the voice note: %1</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出无法打开。</source>
        <translation>Cannot play the voice note: the audio output cannot be opened.</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出出错。</source>
        <translation>Cannot play the voice note: the audio output failed.</translation>
    </message>
</context>
<context>
    <name>XlsxReport</name>
    <message>
        <source>无法创建工作簿</source>
        <translation>Cannot create the workbook</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>最小点 x</source>
        <translation>Min at x</translation>
    </message>
    <message>
        <source>最小点 y</source>
        <translation>Min at y</translation>
    </message>
    <message>
        <source>最大点 x</source>
        <translation>Max at x</translation>
    </message>
    <message>
        <source>最大点 y</source>
        <translation>Max at y</translation>
    </message>
    <message>
        <source>无法添加工作表 %1</source>
        <translation>Cannot add the sheet %1</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>240 行 × 320 列，从第 4 行 A 列开始</source>
        <translation>240 rows × 320 columns, from row 4, column A</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>不是 zip 文件，或文件已损坏：%1</source>
        <translation>Not a zip file, or the file is damaged: %1</translation>
    </message>
    <message>
        <source>压缩内容太大</source>
        <translation>The compressed content is too large</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1：文件已损坏</source>
        <translation>Cannot read %1: the file is damaged</translation>
    </message>
    <message>
        <source>无法写入 zip</source>
        <translation>Cannot write the zip file</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Photo/Video Analysis</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
