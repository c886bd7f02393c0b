<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AnalysisView</name>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>选择、移动或调整测量；Delete 键删除所选测量；拖动空白处平移</source>
        <translation>Seleccionar, mover o redimensionar mediciones; la tecla Supr elimina la seleccionada; arrastrar un espacio vacío desplaza la imagen</translation>
    </message>
    <message>
        <source>点击放置测温点</source>
        <translation>Haga clic para colocar un punto</translation>
    </message>
    <message>
        <source>拖动画出矩形区域</source>
        <translation>Arrastre para dibujar un rectángulo</translation>
    </message>
    <message>
        <source>拖动画出椭圆区域</source>
        <translation>Arrastre para dibujar una elipse</translation>
    </message>
    <message>
        <source>拖动画出测温线</source>
        <translation>Arrastre para dibujar una línea</translation>
    </message>
    <message>
        <source>%1 的剖面（%2 个像素）</source>
        <translation>Perfil de %1 (%2 píxeles)</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>一个红外像素对应一个屏幕像素；滚轮缩放</source>
        <translation>Un píxel infrarrojo por píxel de pantalla; zoom con la rueda del ratón</translation>
    </message>
    <message>
        <source>区域最高/最低点</source>
        <translation>Extremos de las áreas</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>色标和等温线</source>
        <translation>Escala e isotermas</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>色标</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotermas</translation>
    </message>
    <message>
        <source>画一条线即可在此看到沿线的数值。</source>
        <translation>Dibuje una línea para ver aquí los valores a lo largo de ella.</translation>
    </message>
    <message>
        <source>此照片保存的测量无法读取，已忽略：%1</source>
        <translation>No se pudieron leer las mediciones guardadas para esta imagen y se han ignorado: %1</translation>
    </message>
    <message>
        <source>x %1, y %2：%3（原始值 %4）</source>
        <translation>x %1, y %2: %3 (valor bruto %4)</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的温度</source>
        <translation>Mueva el ratón sobre la imagen para ver la temperatura en ese punto</translation>
    </message>
    <message>
        <source>无法保存此照片的测量：%1</source>
        <translation>No se pueden guardar las mediciones de esta imagen: %1</translation>
    </message>
    <message>
        <source>对比…</source>
        <translation>Comparar con…</translation>
    </message>
    <message>
        <source>热像照片 (*.jpg)</source>
        <translation>Imágenes térmicas (*.jpg)</translation>
    </message>
    <message>
        <source>请先选择一个测量。</source>
        <translation>Seleccione primero una medición.</translation>
    </message>
    <message>
        <source>请先选择铝箔上的矩形或椭圆区域。</source>
        <translation>Seleccione primero un rectángulo o una elipse dibujados sobre el papel de aluminio.</translation>
    </message>
    <message>
        <source>反射温度已填入；点击“应用”使用它。</source>
        <translation>La temperatura reflejada está rellenada; pulse «Aplicar» para usarla.</translation>
    </message>
    <message>
        <source>发射率已填入；点击“应用”使用它。</source>
        <translation>La emisividad está rellenada; pulse «Aplicar» para usarla.</translation>
    </message>
    <message>
        <source>资产历史…</source>
        <translation>Historial del activo...</translation>
    </message>
    <message>
        <source>相册中带同一二维码的照片，按拍摄时间排列</source>
        <translation>Las fotos del álbum con el mismo texto QR, por hora de captura</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Parámetros del objeto</translation>
    </message>
    <message>
        <source>照片叠加</source>
        <translation>Superposición de foto</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Hallazgo</translation>
    </message>
    <message>
        <source>无法将 %1 重命名为“%2”：%3</source>
        <translation>No se puede cambiar el nombre de %1 a «%2»: %3</translation>
    </message>
    <message>
        <source>重命名测量</source>
        <translation>Cambiar nombre de la medición</translation>
    </message>
    <message>
        <source>新标签：</source>
        <translation>Nueva etiqueta:</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>A mano alzada</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>每次点击放置一个角点；双击或 Enter 闭合，Esc 放弃</source>
        <translation>Un clic por vértice; doble clic o Intro cierra, Esc descarta</translation>
    </message>
    <message>
        <source>拖动沿物体边缘画出区域</source>
        <translation>Arrastre por el borde del objeto para dibujar un área</translation>
    </message>
    <message>
        <source>点击放置文字</source>
        <translation>Haga clic para colocar un texto</translation>
    </message>
    <message>
        <source>从所指的点拖动到文字的位置</source>
        <translation>Arrastre desde el punto señalado hasta donde va el texto</translation>
    </message>
    <message>
        <source>应用设置到…</source>
        <translation>Aplicar la configuración a…</translation>
    </message>
    <message>
        <source>把此照片的测量、参数、色标等复制到其他照片</source>
        <translation>Copiar las medidas, parámetros, escala, etc. de esta imagen a otras imágenes</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Deshacer la aplicación</translation>
    </message>
    <message>
        <source>已处理 %1 张照片中的 %2 张。</source>
        <translation>%2 de %1 imágenes procesadas.</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>No se puede deshacer la aplicación: %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>No hay ninguna aplicación que deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>Se restauró la configuración de %n imagen.</numerusform>
            <numerusform>Se restauraron las configuraciones de %n imágenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>撤销 (%1)</source>
        <translation>Deshacer (%1)</translation>
    </message>
    <message>
        <source>重做 (%1)</source>
        <translation>Rehacer (%1)</translation>
    </message>
    <message numerus="yes">
        <source>档案页中选中了 %n 张照片。应用到这些照片，还是在文件对话框中选择？</source>
        <translation>
            <numerusform>Hay %n imagen seleccionada en la página del archivo. ¿Aplicarla a ella o elegir imágenes en un diálogo de archivos?</numerusform>
            <numerusform>Hay %n imágenes seleccionadas en la página del archivo. ¿Aplicarla a ellas o elegir imágenes en un diálogo de archivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>选中的照片</source>
        <translation>Imágenes seleccionadas</translation>
    </message>
    <message>
        <source>选择文件…</source>
        <translation>Elegir archivos…</translation>
    </message>
</context>
<context>
    <name>AnnotationDialog</name>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>默认（白色带描边）</source>
        <translation>Predeterminado (blanco, con contorno)</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>洋红色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>文字：</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>大小（像素）：</source>
        <translation>Tamaño (píxeles):</translation>
    </message>
</context>
<context>
    <name>ArchiveOptionRow</name>
    <message>
        <source>显示视频和位图</source>
        <translation>Mostrar vídeos y mapas de bits</translation>
    </message>
    <message>
        <source>在档案页的照片中列出相机的视频(.avi)和位图(.bmp)</source>
        <translation>Mostrar los vídeos (.avi) y mapas de bits (.bmp) de la cámara entre las fotos de la página de archivo</translation>
    </message>
</context>
<context>
    <name>AssetHistoryView</name>
    <message>
        <source>资产历史</source>
        <translation>Historial del activo</translation>
    </message>
    <message>
        <source>无此测量</source>
        <translation>sin esta medición</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>导出 Excel</source>
        <translation>Exportar Excel</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>（无二维码）</source>
        <translation>(sin texto QR)</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>media</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Hora de captura (UTC)</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>相册中没有照片。</source>
        <translation>No hay fotos en el álbum.</translation>
    </message>
    <message>
        <source>所选资产的照片中没有保存的测量。</source>
        <translation>Las fotos del activo elegido no tienen mediciones guardadas.</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 次）</source>
        <translation>
            <numerusform>%1 (%n visita)</numerusform>
            <numerusform>%1 (%n visitas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>写入内容</source>
        <translation>Qué escribir</translation>
    </message>
    <message>
        <source>一份包含所有照片的报告</source>
        <translation>Un informe con todas las imágenes</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (ODT)</source>
        <translation>Texto OpenDocument (ODT)</translation>
    </message>
    <message>
        <source>每张照片单独的文件</source>
        <translation>Archivos para cada imagen</translation>
    </message>
    <message>
        <source>保存到</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>报告信息</source>
        <translation>Datos del informe</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>已选择 %1 张照片</source>
        <translation>%1 imágenes seleccionadas</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>热像报告</source>
        <translation>Informe termográfico</translation>
    </message>
    <message>
        <source>正在准备…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在导出：%1</source>
        <translation>Exportando: %1</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>模板文档 (%1)</source>
        <translation>Documento de la plantilla (%1)</translation>
    </message>
</context>
<context>
    <name>BuildingCheck</name>
    <message>
        <source>室内温度与室外温度相同，无法计算 f_Rsi。</source>
        <translation>Las temperaturas interior y exterior son iguales; no se puede calcular f_Rsi.</translation>
    </message>
    <message>
        <source>室内相对湿度必须大于 0 且不超过 100 %。</source>
        <translation>La humedad relativa interior debe ser mayor que 0 y como máximo 100 %.</translation>
    </message>
    <message>
        <source>请输入数字。</source>
        <translation>Introduzca números.</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>两个点的原始值相同，无法校准。请选择原始值不同的两个像素。</source>
        <translation>Los dos puntos tienen el mismo valor bruto, por lo que no se puede calibrar. Elija dos píxeles con valores brutos distintos.</translation>
    </message>
    <message>
        <source>两个点的温度相同，无法校准。</source>
        <translation>Los dos puntos tienen la misma temperatura, por lo que no se puede calibrar.</translation>
    </message>
    <message>
        <source>增益不能为零，增益和偏移必须是有限的数字。</source>
        <translation>La ganancia no puede ser cero; ganancia y desplazamiento deben ser números finitos.</translation>
    </message>
    <message>
        <source>原始值</source>
        <translation>bruto</translation>
    </message>
    <message>
        <source>校准至少需要两个点。</source>
        <translation>Una calibración necesita al menos dos puntos.</translation>
    </message>
    <message>
        <source>参考温度超出了可计算的范围（-223 ℃ 到 2726 ℃）。</source>
        <translation>Una temperatura de referencia está fuera del intervalo calculable (-223 ℃ a 2726 ℃).</translation>
    </message>
    <message>
        <source>℃ = %1 × 原始值 + %2</source>
        <translation>℃ = %1 × bruto + %2</translation>
    </message>
    <message>
        <source>原始值 = %1 × L(T) + %2，波段 %3–%4 µm</source>
        <translation>bruto = %1 × L(T) + %2, banda %3–%4 µm</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>增益和偏移：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Ganancia y desplazamiento: ℃ = ganancia × bruto + desplazamiento</translation>
    </message>
    <message>
        <source>选取点 %1</source>
        <translation>Elegir punto %1</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>偏移 (℃)</source>
        <translation>Desplazamiento (℃)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>删除校准</source>
        <translation>Quitar calibración</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2: valor bruto %3</translation>
    </message>
    <message>
        <source>请点击图像…</source>
        <translation>Haga clic en la imagen…</translation>
    </message>
    <message>
        <source>未选取</source>
        <translation>sin elegir</translation>
    </message>
    <message>
        <source>%1 没有校准：显示原始值。</source>
        <translation>%1 no tiene calibración: se muestran valores brutos.</translation>
    </message>
    <message>
        <source>请先在图像上选取两个点。</source>
        <translation>Elija primero dos puntos en la imagen.</translation>
    </message>
    <message>
        <source>两点</source>
        <translation>Dos puntos</translation>
    </message>
    <message>
        <source>在图像上选取两个像素，然后输入相机为它们显示的温度（见相机屏幕或它保存的照片）。</source>
        <translation>Elija dos píxeles de la imagen y escriba las temperaturas que la cámara mostró para ellos (en su pantalla o en la imagen guardada).</translation>
    </message>
    <message>
        <source>残差 %1 %2</source>
        <translation>residuo %1 %2</translation>
    </message>
    <message>
        <source>添加点</source>
        <translation>Añadir punto</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>辐射：原始值 = G × L(T) + O</source>
        <translation>Radiancia: bruto = G × L(T) + O</translation>
    </message>
    <message>
        <source>线性：℃ = 增益 × 原始值 + 偏移</source>
        <translation>Lineal: ℃ = ganancia × bruto + desplazamiento</translation>
    </message>
    <message>
        <source>波段</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>发射率低于 1 时，所输入的是表面的真实温度，按物体参数中的反射温度换算。</source>
        <translation>Por debajo de 1, la temperatura introducida es la temperatura real de la superficie, convertida con la temperatura reflejada de los parámetros del objeto.</translation>
    </message>
    <message>
        <source>%1 的校准：%2</source>
        <translation>Calibración de %1: %2</translation>
    </message>
    <message>
        <source>波段的下限必须小于上限。</source>
        <translation>El límite inferior de la banda debe ser menor que el superior.</translation>
    </message>
    <message>
        <source>点 %1 的温度</source>
        <translation>Temperatura del punto %1</translation>
    </message>
    <message>
        <source>点 %1 的发射率</source>
        <translation>Emisividad del punto %1</translation>
    </message>
    <message>
        <source>波段下限 (µm)</source>
        <translation>Límite inferior de la banda (µm)</translation>
    </message>
    <message>
        <source>波段上限 (µm)</source>
        <translation>Límite superior de la banda (µm)</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>测量复制到右图 →</source>
        <translation>Copiar mediciones a la derecha →</translation>
    </message>
    <message>
        <source>← 测量复制到左图</source>
        <translation>← Copiar mediciones a la izquierda</translation>
    </message>
    <message>
        <source>两张照片使用左图的手动色标和色板。</source>
        <translation>Ambas imágenes usan la escala manual y la paleta de la imagen izquierda.</translation>
    </message>
    <message>
        <source>两张照片使用同一色标（覆盖两张照片的范围）和左图的色板。</source>
        <translation>Ambas imágenes usan una misma escala (que cubre los rangos de las dos) y la paleta de la imagen izquierda.</translation>
    </message>
    <message>
        <source>左图最大 (%1)</source>
        <translation>Izquierda máx. (%1)</translation>
    </message>
    <message>
        <source>右图最大 (%1)</source>
        <translation>Derecha máx. (%1)</translation>
    </message>
    <message>
        <source>最大差 (%1)</source>
        <translation>Diferencia máx. (%1)</translation>
    </message>
    <message>
        <source>左图平均 (%1)</source>
        <translation>Izquierda media (%1)</translation>
    </message>
    <message>
        <source>右图平均 (%1)</source>
        <translation>Derecha media (%1)</translation>
    </message>
    <message>
        <source>平均差 (%1)</source>
        <translation>Diferencia media (%1)</translation>
    </message>
    <message>
        <source>左图 − 右图：蓝 −%1，白 0，红 +%1 %2</source>
        <translation>Izquierda − derecha: azul −%1, blanco 0, rojo +%1 %2</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>无法移到回收站</source>
        <translation>No se pudo mover a la papelera</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be made</source>
        <translation>No se puede crear la papelera %1</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>无法写入回收站 %1：%2</source>
        <translation>No se puede escribir en la papelera %1: %2</translation>
    </message>
    <message>
        <source>无法复制到回收站 %1：%2</source>
        <translation>No se puede copiar a la papelera %1: %2</translation>
    </message>
    <message>
        <source>回收站中的副本与相机中的文件不一致</source>
        <translation>La copia de la papelera no coincide con el archivo de la cámara</translation>
    </message>
</context>
<context>
    <name>DetailsMediaRows</name>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Nota de voz</translation>
    </message>
</context>
<context>
    <name>DifferencePanel</name>
    <message>
        <source>温差</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>表达式</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <source>输入的温度</source>
        <translation>Temperatura introducida</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temperatura atmosférica</translation>
    </message>
    <message>
        <source>添加温差</source>
        <translation>Añadir diferencia</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Quitar la selección</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>最大值高于</source>
        <translation>Máximo por encima de</translation>
    </message>
    <message>
        <source>最小值低于</source>
        <translation>Mínimo por debajo de</translation>
    </message>
    <message>
        <source>设置报警</source>
        <translation>Fijar alarma</translation>
    </message>
</context>
<context>
    <name>DynamicLabel</name>
    <message>
        <source>MyLabl</source>
        <translation>Mi etiqueta</translation>
    </message>
</context>
<context>
    <name>ExportEngine</name>
    <message>
        <source>无法重命名临时文件 %1</source>
        <translation>No se puede renombrar el archivo temporal %1</translation>
    </message>
    <message>
        <source>导出已取消。</source>
        <translation>La exportación se canceló.</translation>
    </message>
    <message>
        <source>没有写入任何文件。</source>
        <translation>No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>已写入 %1 个文件到 %2：</source>
        <translation>%1 archivo(s) escrito(s) en %2:</translation>
    </message>
    <message>
        <source>%1 项失败：</source>
        <translation>%1 con error:</translation>
    </message>
    <message>
        <source>没有选择文件夹。</source>
        <translation>No se eligió ninguna carpeta.</translation>
    </message>
    <message>
        <source>%1 不是文件夹。</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中写入文件：%2</source>
        <translation>No se pueden escribir archivos en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>No se puede crear el libro</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>已写入文档：%1</source>
        <translation>Documento escrito: %1</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>无法复制或移动此文件。</source>
        <translation>No se pudo copiar ni mover el archivo.</translation>
    </message>
    <message>
        <source>以下文件未能粘贴：</source>
        <translation>Estos archivos no se pegaron:</translation>
    </message>
    <message>
        <source>以及另外 %1 项。</source>
        <translation>...y %1 más.</translation>
    </message>
    <message>
        <source>以下项目未能删除：</source>
        <translation>Estos elementos no se eliminaron:</translation>
    </message>
</context>
<context>
    <name>FindingEvaluator</name>
    <message>
        <source>没有标签为 %1 的测量</source>
        <translation>Ninguna medición tiene la etiqueta %1</translation>
    </message>
    <message>
        <source>测量没有数值</source>
        <translation>La medición no tiene valores</translation>
    </message>
</context>
<context>
    <name>FindingPanel</name>
    <message>
        <source>有霉变风险</source>
        <translation>riesgo de moho</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Ubicación/componente</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Causa probable</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>露点：%1</source>
        <translation>Punto de rocío: %1</translation>
    </message>
    <message>
        <source>f_Rsi 需要温度：请先校准。</source>
        <translation>f_Rsi necesita temperaturas: calibre primero.</translation>
    </message>
    <message>
        <source>自动（%1）</source>
        <translation>Automática (%1)</translation>
    </message>
    <message>
        <source>已知</source>
        <translation>Conocida</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Condiciones del edificio</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Temperatura interior T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Temperatura exterior T_e</translation>
    </message>
    <message>
        <source>室内相对湿度</source>
        <translation>Humedad relativa interior</translation>
    </message>
    <message>
        <source>f_Rsi 限值</source>
        <translation>Límite f_Rsi</translation>
    </message>
</context>
<context>
    <name>FindingReport</name>
    <message>
        <source>温度按用户为相机型号 %1 设置的辐射校准（%2–%3 µm 波段）得出，经物体参数修正，以 %4 显示。</source>
        <translation>Las temperaturas proceden de la calibración de radiancia fijada por el usuario para el tipo de cámara %1 (banda de %2–%3 µm), corregidas con los parámetros del objeto, y se muestran en %4.</translation>
    </message>
    <message>
        <source>温度按用户为相机型号 %1 设置的线性校准（由原始值换算）得出，经物体参数修正，以 %2 显示。</source>
        <translation>Las temperaturas proceden de la calibración lineal fijada por el usuario para el tipo de cámara %1 (convertida desde los valores brutos), corregidas con los parámetros del objeto, y se muestran en %2.</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temperatura atmosférica</translation>
    </message>
    <message>
        <source>负载</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>室内温度 T_i</source>
        <translation>Temperatura interior T_i</translation>
    </message>
    <message>
        <source>室外温度 T_e</source>
        <translation>Temperatura exterior T_e</translation>
    </message>
    <message>
        <source>室内相对湿度 RH_i</source>
        <translation>Humedad relativa interior RH_i</translation>
    </message>
    <message>
        <source>露点</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <source>f_Rsi 限值（霉变风险）</source>
        <translation>Límite f_Rsi (riesgo de moho)</translation>
    </message>
    <message>
        <source>建筑检测条件</source>
        <translation>Condiciones del edificio</translation>
    </message>
    <message>
        <source>未填写</source>
        <translation>sin indicar</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Ubicación/componente</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Causa probable</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Resumen de hallazgos</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>最大温差</source>
        <translation>Mayor diferencia</translation>
    </message>
    <message>
        <source>建筑风险</source>
        <translation>Riesgos del edificio</translation>
    </message>
    <message>
        <source>电气</source>
        <translation>Eléctrica</translation>
    </message>
    <message>
        <source>建筑</source>
        <translation>Edificio</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Mostrar en el administrador de archivos</translation>
    </message>
</context>
<context>
    <name>ImageAnalysisK52</name>
    <message>
        <source>此照片的红外数据全为零，无法分析。
%1</source>
        <translation>Los datos infrarrojos de esta imagen son todos cero y no se pueden analizar.
%1</translation>
    </message>
    <message>
        <source>无法读取此文件，或它不是热像仪拍摄的照片。
%1</source>
        <translation>No se puede leer este archivo o no es una imagen de la cámara térmica.
%1</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>导出 PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>PDF 报告</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>没有可见光照片</source>
        <translation>Sin foto visible</translation>
    </message>
    <message>
        <source>x %1, y %2：原始值 %3</source>
        <translation>x %1, y %2: valor bruto %3</translation>
    </message>
    <message>
        <source>把鼠标移到图像上可查看该点的原始值</source>
        <translation>Mueva el ratón sobre la imagen para ver el valor bruto en ese punto</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Análisis de foto/vídeo</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>No se puede guardar el archivo: %1</translation>
    </message>
    <message>
        <source>相机型号</source>
        <translation>Tipo de cámara</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>语音备注</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>原始值范围</source>
        <translation>Rango de valores brutos</translation>
    </message>
    <message>
        <source>最高点</source>
        <translation>Punto más caliente</translation>
    </message>
    <message>
        <source>最低点</source>
        <translation>Punto más frío</translation>
    </message>
    <message>
        <source>数值为相机的原始值，未经校准，不是温度（温度单位 %1、距离单位 %2 不适用）。</source>
        <translation>Los valores son valores brutos de la cámara, sin calibrar, no temperaturas (la unidad de temperatura %1 y la de distancia %2 no se aplican).</translation>
    </message>
    <message>
        <source>热像分析报告</source>
        <translation>Informe de análisis térmico</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <source>温度范围</source>
        <translation>Rango de temperaturas</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>重新命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>选择全部</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>Cámara térmica VELK</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capturado</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>相机断开连接</source>
        <translation>Cámara desconectada</translation>
    </message>
    <message>
        <source>设备已失去连接!</source>
        <translation>¡Se ha perdido la conexión con la cámara!</translation>
    </message>
    <message>
        <source>请拔下USB数据线，重新连接并重新启动软件。</source>
        <translation>Desconecte el cable USB, vuelva a conectarlo y reinicie el programa.</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Mostrar en el administrador de archivos</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>¡Error de archivo!</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>¡Carpeta no válida!</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>存在重名文件，是否覆盖?</source>
        <translation>Ya existe un archivo con el mismo nombre. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入：</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>命名错误！</source>
        <translation>¡Nombre no válido!</translation>
    </message>
    <message>
        <source>命名已存在！</source>
        <translation>¡Este nombre ya existe!</translation>
    </message>
    <message>
        <source>新文件夹名称:</source>
        <translation>Nombre de la carpeta nueva:</translation>
    </message>
    <message>
        <source>文件名太长！</source>
        <translation>¡El nombre es demasiado largo!</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La carpeta ya existe</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>由于找不到explorer.exe,无法执行打开文件夹所在位置功能。</source>
        <translation>No se puede mostrar la carpeta porque no se encontró explorer.exe.</translation>
    </message>
    <message>
        <source>由于找不到文件管理器,无法执行打开文件夹所在位置功能。</source>
        <translation>No se puede mostrar la carpeta porque no se encontró ningún administrador de archivos.</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exportar…</translation>
    </message>
    <message numerus="yes">
        <source>要把这 %n 张照片从相机移到回收站吗?</source>
        <translation>
            <numerusform>¿Mover %n foto de la cámara a la papelera?</numerusform>
            <numerusform>¿Mover %n fotos de la cámara a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>上次剪切未能完成，以下文件同时留在原文件夹和目标文件夹中：</source>
        <translation>El último cortar no terminó: estos archivos están ahora en la carpeta de origen y en la de destino:</translation>
    </message>
    <message>
        <source>复制设置</source>
        <translation>Copiar la configuración</translation>
    </message>
    <message>
        <source>粘贴设置…</source>
        <translation>Pegar la configuración…</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Deshacer la aplicación</translation>
    </message>
</context>
<context>
    <name>IsothermPanel</name>
    <message>
        <source>范围</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>高于</source>
        <translation>Por encima</translation>
    </message>
    <message>
        <source>低于</source>
        <translation>Por debajo</translation>
    </message>
    <message>
        <source>区间</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>颜色…</source>
        <translation>Color…</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>占画面</source>
        <translation>Parte de la imagen</translation>
    </message>
    <message>
        <source>等温线颜色</source>
        <translation>Color de la isoterma</translation>
    </message>
    <message>
        <source>结露风险（低于露点）</source>
        <translation>Riesgo de condensación (bajo el punto de rocío)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Riesgo de moho (f_Rsi bajo su límite)</translation>
    </message>
</context>
<context>
    <name>LiveCapture</name>
    <message>
        <source>相机已断开，录制已停止。</source>
        <translation>La cámara se ha desconectado; la grabación se ha detenido.</translation>
    </message>
    <message>
        <source>还没有来自相机的画面。</source>
        <translation>Todavía no ha llegado ninguna imagen de la cámara.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>无法写入 %1。</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>LiveCaptureBar</name>
    <message>
        <source>录像已保存：%1</source>
        <translation>Grabación guardada: %1</translation>
    </message>
    <message>
        <source>快照</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>将当前画面保存为 PNG，放入相册文件夹</source>
        <translation>Guardar la imagen actual como PNG en la carpeta del álbum</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>将画面录制为 MJPEG AVI，放入相册文件夹</source>
        <translation>Grabar la imagen como AVI MJPEG en la carpeta del álbum</translation>
    </message>
    <message>
        <source>3 秒内没有收到相机画面。请检查：相机是否被其他程序占用（设备忙），以及当前用户是否有权限读取 /dev/video*（例如是否属于 video 组）。</source>
        <translation>Ninguna imagen de la cámara en 3 s. Compruebe si otro programa está usando la cámara (dispositivo ocupado) y si puede abrir /dev/video* (por ejemplo, pertenencia al grupo video).</translation>
    </message>
    <message>
        <source>快照已保存：%1</source>
        <translation>Captura guardada: %1</translation>
    </message>
    <message>
        <source>录制中 %1</source>
        <translation>Grabando %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>测量格式无效。</source>
        <translation>La medición no está escrita correctamente.</translation>
    </message>
    <message>
        <source>区域的宽度和高度必须至少为 1 个像素。</source>
        <translation>Un área debe medir al menos 1 píxel de ancho y 1 píxel de alto.</translation>
    </message>
    <message>
        <source>测量完全位于图像之外。</source>
        <translation>La medición queda completamente fuera de la imagen.</translation>
    </message>
    <message>
        <source>坐标超出允许范围（最大 %1）。</source>
        <translation>Una coordenada está fuera del intervalo permitido (como máximo %1).</translation>
    </message>
    <message>
        <source>标签不能为空。</source>
        <translation>Una etiqueta no puede estar vacía.</translation>
    </message>
    <message>
        <source>标签最多 %1 个字符。</source>
        <translation>Una etiqueta tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>标签只能包含字母、数字、空格、_ 和 #，且不能以空格开头或结尾。</source>
        <translation>Una etiqueta solo contiene letras, cifras, espacios, _ y #, y no empieza ni termina con un espacio.</translation>
    </message>
    <message>
        <source>另一个测量已使用此标签。</source>
        <translation>Otra medición ya tiene esta etiqueta.</translation>
    </message>
    <message>
        <source>此标签是另一种测量的编号。</source>
        <translation>Esta etiqueta es la numeración de otro tipo de medición.</translation>
    </message>
    <message>
        <source>多边形需要至少 3 个、至多 %1 个角点，每个角点两个数字。</source>
        <translation>Un polígono necesita de 3 a %1 vértices, cada uno con dos números.</translation>
    </message>
    <message>
        <source>区域内没有任何像素中心。</source>
        <translation>El área no contiene ningún centro de píxel.</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>标签</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>值/平均 (%1)</source>
        <translation>Valor/media (%1)</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小点</source>
        <translation>Mín en</translation>
    </message>
    <message>
        <source>最大点</source>
        <translation>Máx en</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Píxeles</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ObjectParameters</name>
    <message>
        <source>发射率必须大于 0 且不大于 1。</source>
        <translation>La emisividad debe ser mayor que 0 y como máximo 1.</translation>
    </message>
    <message>
        <source>相对湿度必须在 0 到 100 % 之间。</source>
        <translation>La humedad relativa debe estar entre 0 y 100 %.</translation>
    </message>
    <message>
        <source>距离不能为负数。</source>
        <translation>La distancia no puede ser negativa.</translation>
    </message>
    <message>
        <source>窗口透过率必须大于 0 且不大于 1。</source>
        <translation>La transmisión de la ventana debe ser mayor que 0 y como máximo 1.</translation>
    </message>
    <message>
        <source>温度必须是高于绝对零度的有限数字。</source>
        <translation>Las temperaturas deben ser números finitos por encima del cero absoluto.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temperatura reflejada</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temperatura del aire</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Transmisión de la ventana</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Temperatura de la ventana</translation>
    </message>
</context>
<context>
    <name>ObjectParametersPanel</name>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temperatura reflejada</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>大气温度</source>
        <translation>Temperatura del aire</translation>
    </message>
    <message>
        <source>相对湿度</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>窗口透过率</source>
        <translation>Transmisión de la ventana</translation>
    </message>
    <message>
        <source>窗口温度</source>
        <translation>Temperatura de la ventana</translation>
    </message>
    <message>
        <source>用于此照片</source>
        <translation>Para esta foto</translation>
    </message>
    <message>
        <source>作为所有照片的默认值</source>
        <translation>Como valor predeterminado de todas las fotos</translation>
    </message>
    <message>
        <source>用于所选测量（发射率、反射温度、距离）</source>
        <translation>Para la medición seleccionada (emisividad, temperatura reflejada, distancia)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>此照片使用默认值</source>
        <translation>Usar los valores predeterminados en esta foto</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>由所选区域（褶皱铝箔）得出反射温度</source>
        <translation>Temperatura reflejada a partir del área seleccionada (papel de aluminio arrugado)</translation>
    </message>
    <message>
        <source>求反射温度</source>
        <translation>Hallar la temperatura reflejada</translation>
    </message>
    <message>
        <source>由所选测量的真实温度得出发射率</source>
        <translation>Emisividad a partir de la temperatura real de la medición seleccionada</translation>
    </message>
    <message>
        <source>真实温度</source>
        <translation>Temperatura real</translation>
    </message>
    <message>
        <source>求发射率</source>
        <translation>Hallar la emisividad</translation>
    </message>
</context>
<context>
    <name>ObjectTemperature</name>
    <message>
        <source>无值：反射、大气或窗口的辐射超过了测得的辐射</source>
        <translation>Sin valor: la radiancia reflejada, del aire o de la ventana supera lo medido</translation>
    </message>
    <message>
        <source>无值：超出校准和辐射模型的范围</source>
        <translation>Sin valor: fuera del intervalo de la calibración y del modelo de radiancia</translation>
    </message>
</context>
<context>
    <name>Ondavi</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>VELK Thermal Camera</source>
        <translation>Cámara térmica VELK</translation>
    </message>
    <message>
        <source>Camera Connection</source>
        <translation>Conexión de la cámara</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>La cámara se está conectando. ¡No la desconecte mientras tanto!</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>未找到相机。请用 USB 线连接相机并开机，在相机的 USB 设置中选择视频（UVC）模式，然后点击上方的刷新按钮。</source>
        <translation>No se encontró ninguna cámara. Conecte la cámara con su cable USB y enciéndala, elija el modo de vídeo (UVC) en los ajustes USB de la cámara y pulse el botón de actualizar de arriba.</translation>
    </message>
    <message>
        <source>刷新相机列表</source>
        <translation>Actualizar la lista de cámaras</translation>
    </message>
</context>
<context>
    <name>OverlayPanel</name>
    <message>
        <source>偏移 x %1, y %2 像素</source>
        <translation>Desplazamiento x %1, y %2 píxeles</translation>
    </message>
    <message>
        <source>叠加方式</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>红外比例/边缘强度</source>
        <translation>Proporción infrarroja / intensidad de bordes</translation>
    </message>
    <message>
        <source>画中画大小</source>
        <translation>Tamaño de imagen en imagen</translation>
    </message>
    <message>
        <source>对齐（%1）</source>
        <translation>Alineación (%1)</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>取消选点</source>
        <translation>Cancelar selección</translation>
    </message>
    <message>
        <source>选一对对应点</source>
        <translation>Elegir un par de puntos correspondientes</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>此照片没有可见光照片，无法叠加。</source>
        <translation>Esta imagen no tiene foto visible para superponer.</translation>
    </message>
    <message>
        <source>先点击照片中的一处，再点击红外图像中的同一处。</source>
        <translation>Haga clic en un punto de la foto y luego en el mismo punto de la imagen infrarroja.</translation>
    </message>
    <message>
        <source>拖动可移动照片，滚轮可缩放；对齐对此型号的所有照片有效。</source>
        <translation>Arrastre para mover la foto y use la rueda para escalarla; la alineación vale para todas las imágenes de este tipo de cámara.</translation>
    </message>
</context>
<context>
    <name>PasteTask</name>
    <message>
        <source>原文件已不存在。</source>
        <translation>El archivo original ya no existe.</translation>
    </message>
    <message>
        <source>无法读取原文件：相机或磁盘可能已断开连接。</source>
        <translation>No se puede leer el archivo original: es posible que la cámara o el disco se hayan desconectado.</translation>
    </message>
    <message>
        <source>没有读取原文件的权限。</source>
        <translation>No tiene permiso para leer el archivo original.</translation>
    </message>
    <message>
        <source>原文件不是普通文件。</source>
        <translation>El original no es un archivo normal.</translation>
    </message>
    <message>
        <source>复制时原文件发生了变化。</source>
        <translation>El archivo original cambió mientras se copiaba.</translation>
    </message>
    <message>
        <source>目标文件夹中已有同名项目。</source>
        <translation>Ya existe un elemento con el mismo nombre en la carpeta de destino.</translation>
    </message>
    <message>
        <source>目标就是原文件本身。</source>
        <translation>El destino es el propio archivo original.</translation>
    </message>
    <message>
        <source>目标磁盘已满。</source>
        <translation>El disco de destino está lleno.</translation>
    </message>
    <message>
        <source>文件太大，目标磁盘无法存放。</source>
        <translation>El archivo es demasiado grande para el disco de destino.</translation>
    </message>
    <message>
        <source>目标磁盘为只读。</source>
        <translation>El disco de destino es de solo lectura.</translation>
    </message>
    <message>
        <source>没有写入目标文件夹的权限。</source>
        <translation>No tiene permiso para escribir en la carpeta de destino.</translation>
    </message>
    <message>
        <source>目标文件夹已不存在。</source>
        <translation>La carpeta de destino ya no existe.</translation>
    </message>
    <message>
        <source>无法写入目标磁盘：它可能已断开连接或已损坏。</source>
        <translation>No se puede escribir en el disco de destino: es posible que se haya desconectado o esté dañado.</translation>
    </message>
    <message>
        <source>复制失败：%1</source>
        <translation>Error al copiar: %1</translation>
    </message>
    <message>
        <source>已复制，但原文件所在的磁盘为只读，原文件仍在原处。</source>
        <translation>Copiado, pero el disco del original es de solo lectura: el original sigue donde estaba.</translation>
    </message>
    <message>
        <source>已复制，但没有删除原文件的权限，原文件仍在原处。</source>
        <translation>Copiado, pero no tiene permiso para eliminar el original: sigue donde estaba.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：相机或磁盘可能已断开连接。</source>
        <translation>Copiado, pero no se pudo eliminar el original: es posible que la cámara o el disco se hayan desconectado.</translation>
    </message>
    <message>
        <source>已复制，但无法删除原文件：%1</source>
        <translation>Copiado, pero no se pudo eliminar el original: %1</translation>
    </message>
</context>
<context>
    <name>PhotoOverlay</name>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>边缘细节</source>
        <translation>Detalle de bordes</translation>
    </message>
    <message>
        <source>仅等温线处显示红外</source>
        <translation>Infrarrojo solo donde se cumple una isoterma</translation>
    </message>
    <message>
        <source>仅红外</source>
        <translation>Solo infrarrojo</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>无法保存设置：%1</source>
        <translation>No se pueden guardar los ajustes: %1</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>已损坏：长度字段为 %1 字节，数据有 %2 字节</source>
        <translation>dañada: su campo de longitud indica %1 bytes, los datos tienen %2</translation>
    </message>
    <message>
        <source>格式未知，%1 字节</source>
        <translation>formato desconocido, %1 bytes</translation>
    </message>
    <message>
        <source>WAV，长度未知（%1 字节）</source>
        <translation>WAV, duración desconocida (%1 bytes)</translation>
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
        <translation>Empresa</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Viento</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>报告信息</source>
        <translation>Datos del informe</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>生成报告</source>
        <translation>Crear informe</translation>
    </message>
</context>
<context>
    <name>ReportSetup</name>
    <message>
        <source>文件太大，不是报告设置文件</source>
        <translation>El archivo es demasiado grande para ser una configuración de informe</translation>
    </message>
    <message>
        <source>文件已损坏或不是报告设置文件：%1</source>
        <translation>El archivo está dañado o no es una configuración de informe: %1</translation>
    </message>
    <message>
        <source>不是报告设置文件（缺少 %1）</source>
        <translation>No es una configuración de informe (falta %1)</translation>
    </message>
    <message>
        <source>报告设置文件已损坏：%1</source>
        <translation>La configuración de informe está dañada: %1</translation>
    </message>
    <message>
        <source>不是报告设置文件</source>
        <translation>No es una configuración de informe</translation>
    </message>
    <message>
        <source>此报告设置文件的版本（%1）不受支持</source>
        <translation>La versión de esta configuración de informe (%1) no es compatible</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级不完整</source>
        <translation>La escala de gravedad de la configuración está incompleta</translation>
    </message>
    <message>
        <source>报告设置文件的严重程度等级无效（界限须逐级递增）</source>
        <translation>La escala de gravedad de la configuración no es válida (los límites deben subir de clase en clase)</translation>
    </message>
    <message>
        <source>报告设置文件的物体参数无效</source>
        <translation>Los parámetros de objeto de la configuración no son válidos</translation>
    </message>
    <message>
        <source>报告设置文件的单位无效</source>
        <translation>Las unidades de la configuración no son válidas</translation>
    </message>
    <message>
        <source>报告设置文件中的公司标志不是可读的图片</source>
        <translation>El logotipo de la configuración no es una imagen legible</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”缺失或名称无效</source>
        <translation>La plantilla «%1» de la configuración falta o tiene un nombre no válido</translation>
    </message>
    <message>
        <source>报告设置文件中的模板“%1”无法读取：%2</source>
        <translation>La plantilla «%1» de la configuración no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1：“%2” → “%3”</source>
        <translation>%1: «%2» → «%3»</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>公司</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unidad de distancia</translation>
    </message>
    <message>
        <source>严重程度等级将被替换</source>
        <translation>La escala de gravedad se sustituirá</translation>
    </message>
    <message>
        <source>默认物体参数将被替换</source>
        <translation>Los parámetros de objeto predeterminados se sustituirán</translation>
    </message>
    <message>
        <source>公司标志将被移除</source>
        <translation>Se quitará el logotipo</translation>
    </message>
    <message>
        <source>公司标志将被替换</source>
        <translation>Se sustituirá el logotipo</translation>
    </message>
    <message>
        <source>新模板：%1</source>
        <translation>Plantilla nueva: %1</translation>
    </message>
    <message>
        <source>模板将被替换：%1</source>
        <translation>Plantilla sustituida: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1</source>
        <translation>No se puede escribir el archivo de configuración %1</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>温度由您为 %1 设置的校准得出（%2），经物体参数修正，以 %3 显示；相机文件本身只有原始值。</source>
        <translation>Las temperaturas proceden de la calibración que usted definió para %1 (%2), corregidas con los parámetros del objeto, y se muestran en %3; el archivo de la cámara solo contiene valores brutos.</translation>
    </message>
</context>
<context>
    <name>ResultListDialog</name>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>自动（照片的范围）</source>
        <translation>Automática (rango de la imagen)</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>锁定：下一张照片使用同一色标</source>
        <translation>Bloquear: la siguiente imagen usa la misma escala</translation>
    </message>
    <message>
        <source>打开其他照片时保留此手动色标，以便在同一色标上比较照片。</source>
        <translation>Mantiene esta escala manual al abrir otra imagen, para comparar imágenes en una misma escala.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unidad de distancia</translation>
    </message>
    <message>
        <source>软件手册</source>
        <translation>Manual del software</translation>
    </message>
    <message>
        <source>语言(Language)</source>
        <translation>Idioma(Language)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>PDF模板</source>
        <translation>Plantilla PDF</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Carpeta de álbum predeterminada</translation>
    </message>
    <message>
        <source>默认PDF/Excel路径</source>
        <translation>Carpeta PDF/Excel por defecto</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>语言:(重启软件生效!)</source>
        <translation>Idioma (se aplica al reiniciar el software):</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>没有找到可以打开 PDF 文件的程序。软件手册在：
%1</source>
        <translation>No se ha encontrado ningún programa para abrir archivos PDF. El manual del software está aquí:
%1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>公司标志</source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>严重程度等级</source>
        <translation>Esquema de gravedad</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>无法读取此图片：%1
%2</source>
        <translation>No se puede leer esta imagen: %1
%2</translation>
    </message>
    <message>
        <source>自定义模板：%1</source>
        <translation>Plantillas propias: %1</translation>
    </message>
    <message>
        <source>添加模板…</source>
        <translation>Añadir plantilla…</translation>
    </message>
    <message>
        <source>移除…</source>
        <translation>Quitar…</translation>
    </message>
    <message>
        <source>保存模板以编辑…</source>
        <translation>Guardar plantilla para editar…</translation>
    </message>
    <message>
        <source>导出报告设置…</source>
        <translation>Exportar configuración de informe…</translation>
    </message>
    <message>
        <source>导入报告设置…</source>
        <translation>Importar configuración de informe…</translation>
    </message>
    <message>
        <source>撤销导入</source>
        <translation>Deshacer importación</translation>
    </message>
    <message>
        <source>添加模板</source>
        <translation>Añadir plantilla</translation>
    </message>
    <message>
        <source>报告模板 (*.odt *.docx)</source>
        <translation>Plantillas de informe (*.odt *.docx)</translation>
    </message>
    <message>
        <source>“%1”是预设模板的名称</source>
        <translation>«%1» es el nombre de una plantilla predefinida</translation>
    </message>
    <message>
        <source>无法保存模板 %1：%2</source>
        <translation>No se puede guardar la plantilla %1: %2</translation>
    </message>
    <message>
        <source>移除模板</source>
        <translation>Quitar plantilla</translation>
    </message>
    <message>
        <source>模板:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>无法删除 %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>保存模板以编辑</source>
        <translation>Guardar plantilla para editar</translation>
    </message>
    <message>
        <source>OpenDocument 文本 (*.odt);;Word 文档 (*.docx)</source>
        <translation>Texto OpenDocument (*.odt);;Documento de Word (*.docx)</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>导出报告设置</source>
        <translation>Exportar configuración de informe</translation>
    </message>
    <message>
        <source>报告设置 (*.zip)</source>
        <translation>Configuración de informe (*.zip)</translation>
    </message>
    <message>
        <source>导入报告设置</source>
        <translation>Importar configuración de informe</translation>
    </message>
    <message>
        <source>无法导入 %1：%2</source>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>此报告设置与当前设置相同，没有需要更改的内容。</source>
        <translation>Esta configuración de informe ya está en vigor: nada cambia.</translation>
    </message>
    <message>
        <source>导入将更改：
%1

之后可以用“撤销导入”恢复。是否导入？</source>
        <translation>La importación cambia:
%1

«Deshacer importación» restaura la configuración anterior. ¿Importar?</translation>
    </message>
    <message>
        <source>报告模板</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>无法在此文件夹中写入报告：%1</source>
        <translation>No se pueden escribir informes en esta carpeta: %1</translation>
    </message>
</context>
<context>
    <name>SetupApplier</name>
    <message>
        <source>对象参数</source>
        <translation>Parámetros del objeto</translation>
    </message>
    <message>
        <source>测量（含各自参数、标签、温差和报警）</source>
        <translation>Medidas (con sus parámetros, etiquetas, diferencias y alarmas)</translation>
    </message>
    <message>
        <source>温标</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotermas</translation>
    </message>
    <message>
        <source>色板</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>建筑条件</source>
        <translation>Condiciones del edificio</translation>
    </message>
    <message>
        <source>文字和箭头</source>
        <translation>Textos y flechas</translation>
    </message>
    <message>
        <source>已应用</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>源图片本身，未更改</source>
        <translation>La propia fuente; sin cambios</translation>
    </message>
    <message>
        <source>无法读取文件，未更改</source>
        <translation>No se puede leer el archivo; sin cambios</translation>
    </message>
    <message>
        <source>没有红外图像，未更改</source>
        <translation>Sin imagen infrarroja; sin cambios</translation>
    </message>
    <message>
        <source>已保存的设置已损坏，未更改</source>
        <translation>Su configuración guardada está dañada; sin cambios</translation>
    </message>
    <message>
        <source>无法保存设置，未更改</source>
        <translation>No se puede guardar la configuración; sin cambios</translation>
    </message>
    <message>
        <source>无法读取 %1。</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 没有红外图像。</source>
        <translation>%1 no tiene imagen infrarroja.</translation>
    </message>
    <message>
        <source>%1 已保存的设置已损坏。</source>
        <translation>La configuración guardada de %1 está dañada.</translation>
    </message>
</context>
<context>
    <name>SetupApplyDialog</name>
    <message>
        <source>应用设置到其他照片</source>
        <translation>Aplicar la configuración a otras imágenes</translation>
    </message>
    <message>
        <source>复制此照片设置的以下部分（结论文字不会复制）：</source>
        <translation>Copiar estas partes de la configuración (los textos del hallazgo nunca se copian):</translation>
    </message>
    <message>
        <source>正在应用设置…</source>
        <translation>Aplicando la configuración…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>没有像素而未复制的测量：%1</source>
        <translation>medidas omitidas, sin píxeles en esta imagen: %1</translation>
    </message>
</context>
<context>
    <name>SetupClipboard</name>
    <message>
        <source>复制设置</source>
        <translation>Copiar la configuración</translation>
    </message>
    <message>
        <source>无法复制 %1 的设置：%2</source>
        <translation>No se puede copiar la configuración de %1: %2</translation>
    </message>
    <message>
        <source>设置已应用到 %1 张照片（共 %2 张）。</source>
        <translation>Configuración aplicada a %1 de %2 imágenes.</translation>
    </message>
    <message>
        <source>已取消，未处理的照片：%1 张。</source>
        <translation>Cancelado; imágenes sin procesar: %1.</translation>
    </message>
    <message>
        <source>粘贴设置</source>
        <translation>Pegar la configuración</translation>
    </message>
    <message>
        <source>撤销应用设置</source>
        <translation>Deshacer la aplicación</translation>
    </message>
    <message>
        <source>无法撤销应用设置：%1</source>
        <translation>No se puede deshacer la aplicación: %1</translation>
    </message>
    <message>
        <source>没有可撤销的应用设置。</source>
        <translation>No hay ninguna aplicación que deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 张照片的设置。</source>
        <translation>
            <numerusform>Se restauró la configuración de %n imagen.</numerusform>
            <numerusform>Se restauraron las configuraciones de %n imágenes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeverityScheme</name>
    <message>
        <source>无缺陷</source>
        <translation>Sin deficiencia</translation>
    </message>
    <message>
        <source>可能缺陷</source>
        <translation>Posible deficiencia</translation>
    </message>
    <message>
        <source>很可能缺陷</source>
        <translation>Deficiencia probable</translation>
    </message>
    <message>
        <source>监视至纠正</source>
        <translation>Vigilar hasta corregir</translation>
    </message>
    <message>
        <source>重大缺陷</source>
        <translation>Discrepancia grave</translation>
    </message>
    <message>
        <source>同类部件之间</source>
        <translation>Entre componentes similares</translation>
    </message>
    <message>
        <source>相对环境或参考</source>
        <translation>Frente al ambiente o una referencia</translation>
    </message>
    <message>
        <source>无需措施</source>
        <translation>No se necesita acción</translation>
    </message>
    <message>
        <source>可能存在缺陷，需进一步调查</source>
        <translation>Posible deficiencia; conviene investigar</translation>
    </message>
    <message>
        <source>很可能存在缺陷，在时间允许时维修</source>
        <translation>Deficiencia probable; reparar cuando el tiempo lo permita</translation>
    </message>
    <message>
        <source>监视，直至能够采取纠正措施</source>
        <translation>Vigilar hasta que se puedan tomar medidas correctoras</translation>
    </message>
    <message>
        <source>重大缺陷，立即维修</source>
        <translation>Discrepancia grave; reparar de inmediato</translation>
    </message>
    <message>
        <source>结露风险（表面低于露点）</source>
        <translation>Riesgo de condensación (superficie bajo el punto de rocío)</translation>
    </message>
    <message>
        <source>霉变风险（f_Rsi 低于限值）</source>
        <translation>Riesgo de moho (f_Rsi bajo su límite)</translation>
    </message>
</context>
<context>
    <name>SeveritySchemeDialog</name>
    <message>
        <source>严重程度等级</source>
        <translation>Esquema de gravedad</translation>
    </message>
    <message>
        <source>温差（K）超过下限即属于该等级；最低等级含下限本身。</source>
        <translation>Una diferencia (K) por encima de un límite inferior pertenece a esa clase; la clase más baja incluye su límite.</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>同类部件之间 (K)</source>
        <translation>Componentes similares (K)</translation>
    </message>
    <message>
        <source>相对环境或参考 (K)</source>
        <translation>Ambiente o referencia (K)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>建议措施</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>双击选择颜色</source>
        <translation>Doble clic para elegir un color</translation>
    </message>
    <message>
        <source>下限必须是数字，并且逐级增大。</source>
        <translation>Los límites inferiores deben ser números que aumenten de clase en clase.</translation>
    </message>
</context>
<context>
    <name>TemperatureDifference</name>
    <message>
        <source>平均</source>
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>TemplatePresets</name>
    <message>
        <source>公司</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>检测员</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>客户</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>报告日期</source>
        <translation>Fecha del informe</translation>
    </message>
    <message>
        <source>天气</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>检测结果汇总</source>
        <translation>Resumen de hallazgos</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>物体参数</source>
        <translation>Parámetros de objeto</translation>
    </message>
    <message>
        <source>位置/部件</source>
        <translation>Ubicación/componente</translation>
    </message>
    <message>
        <source>严重程度</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>可能原因</source>
        <translation>Causa probable</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>温差</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>等温线</source>
        <translation>Isotermas</translation>
    </message>
</context>
<context>
    <name>TemplateReport</name>
    <message>
        <source>无法打开模板 %1：%2</source>
        <translation>No se puede abrir la plantilla %1: %2</translation>
    </message>
    <message>
        <source>模板 %1 太大</source>
        <translation>La plantilla %1 es demasiado grande</translation>
    </message>
    <message>
        <source>无法读取模板 %1：%2</source>
        <translation>No se puede leer la plantilla %1: %2</translation>
    </message>
    <message>
        <source>不是文本文档（%1）</source>
        <translation>No es un documento de texto (%1)</translation>
    </message>
    <message>
        <source>既不是 OpenDocument 文本也不是 Word 文档</source>
        <translation>No es ni un texto OpenDocument ni un documento de Word</translation>
    </message>
    <message>
        <source>{{%1}} 不能放在这里</source>
        <translation>{{%1}} no puede estar aquí</translation>
    </message>
    <message>
        <source>{{%1}} 没有对应的开头</source>
        <translation>{{%1}} no tiene un inicio correspondiente</translation>
    </message>
    <message>
        <source>{{#%1}} 没有结尾 {{/%1}}</source>
        <translation>{{#%1}} no tiene final {{/%1}}</translation>
    </message>
    <message>
        <source>模板中有未知字段：%1</source>
        <translation>La plantilla tiene campos desconocidos: %1</translation>
    </message>
    <message>
        <source>这些照片字段须放在 {{#pictures}} 与 {{/pictures}} 之间（或 {{#findings}} 与 {{/findings}} 之间）：%1</source>
        <translation>Estos campos de imagen deben estar entre {{#pictures}} y {{/pictures}} (o {{#findings}} y {{/findings}}): %1</translation>
    </message>
    <message>
        <source>已知字段：%1</source>
        <translation>Campos conocidos: %1</translation>
    </message>
    <message>
        <source>从模板生成 PDF 需要 LibreOffice（soffice），但未安装。文档本身已写好。</source>
        <translation>El PDF a partir de una plantilla necesita LibreOffice (soffice), que no está instalado. El documento se ha escrito.</translation>
    </message>
    <message>
        <source>LibreOffice 没有在时限内完成转换</source>
        <translation>LibreOffice no terminó la conversión a tiempo</translation>
    </message>
    <message>
        <source>LibreOffice 无法转换：%1</source>
        <translation>LibreOffice no pudo convertir: %1</translation>
    </message>
</context>
<context>
    <name>ThermalPalette</name>
    <message>
        <source>高对比彩虹</source>
        <translation>Arcoíris de alto contraste</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>极地</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>琥珀</source>
        <translation>Ámbar</translation>
    </message>
</context>
<context>
    <name>TrendWorkbook</name>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>无法创建工作簿</source>
        <translation>no se puede crear el libro</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Texto QR</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>拍摄时间（UTC）</source>
        <translation>Hora de captura (UTC)</translation>
    </message>
    <message>
        <source>无法写入工作簿</source>
        <translation>no se puede escribir el libro</translation>
    </message>
    <message>
        <source>无法重命名临时文件</source>
        <translation>no se puede renombrar el archivo temporal</translation>
    </message>
</context>
<context>
    <name>ValueDisplay</name>
    <message>
        <source>无值</source>
        <translation>sin valor</translation>
    </message>
</context>
<context>
    <name>ValueSpinBox</name>
    <message>
        <source>大于 %1，至多 %2</source>
        <translation>mayor que %1, como máximo %2</translation>
    </message>
    <message>
        <source>%1 至 %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>不是数字。允许：%1</source>
        <translation>No es un número. Permitido: %1</translation>
    </message>
    <message>
        <source>超出范围。允许：%1</source>
        <translation>Fuera de rango. Permitido: %1</translation>
    </message>
</context>
<context>
    <name>VideoDecoder</name>
    <message>
        <source>文件不存在：%1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>OpenCV 无法打开此视频：%1</source>
        <translation>OpenCV no puede abrir este vídeo: %1</translation>
    </message>
    <message>
        <source>此视频中没有可读取的帧：%1</source>
        <translation>Este vídeo no tiene ningún fotograma legible: %1</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>No se puede leer el fotograma %1</translation>
    </message>
    <message>
        <source>无法保存文件：%1</source>
        <translation>No se puede guardar el archivo: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹：%1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>此视频的帧过大（%1 x %2 像素，上限为 5000 万像素）：%3</source>
        <translation>Los fotogramas de este vídeo son demasiado grandes (%1 x %2 píxeles, el límite es de 50 megapíxeles): %3</translation>
    </message>
</context>
<context>
    <name>VideoView</name>
    <message>
        <source>这是相机屏幕的录像，不是辐射测温数据：此页不提供温度。</source>
        <translation>Esto es una grabación de la pantalla de la cámara, no datos radiométricos: esta página no ofrece temperaturas.</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>下一帧</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>导出当前帧 PNG</source>
        <translation>Exportar fotograma actual como PNG</translation>
    </message>
    <message>
        <source>导出帧范围…</source>
        <translation>Exportar rango de fotogramas...</translation>
    </message>
    <message>
        <source>%1 帧/秒</source>
        <translation>%1 fotogramas/s</translation>
    </message>
    <message>
        <source>帧率未知</source>
        <translation>velocidad de fotogramas desconocida</translation>
    </message>
    <message>
        <source>%1 × %2 · %3 · %4 帧 · 时长 %5</source>
        <translation>%1 × %2 · %3 · %4 fotogramas · duración %5</translation>
    </message>
    <message>
        <source>帧 %1 / %2</source>
        <translation>Fotograma %1 / %2</translation>
    </message>
    <message>
        <source>帧 %1 / %2 · %3</source>
        <translation>Fotograma %1 / %2 · %3</translation>
    </message>
    <message>
        <source>无法读取第 %1 帧</source>
        <translation>No se puede leer el fotograma %1</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>从第几帧</source>
        <translation>Desde el fotograma</translation>
    </message>
    <message>
        <source>到第几帧</source>
        <translation>Hasta el fotograma</translation>
    </message>
    <message>
        <source>已将 %1 帧保存到：%2</source>
        <translation>%1 fotogramas guardados en: %2</translation>
    </message>
    <message>
        <source>只保存了 %1 帧（共 %2 帧）：%3</source>
        <translation>Solo se guardaron %1 de %2 fotogramas: %3</translation>
    </message>
</context>
<context>
    <name>VoiceNoteControl</name>
    <message>
        <source>语音备注</source>
        <translation>Nota de voz</translation>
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
        <translation>%1 bytes, formato desconocido</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>dañada</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>导出语音备注</source>
        <translation>Exportar nota de voz</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1：%2 未导出。</source>
        <translation>%1: %2 No se ha exportado.</translation>
    </message>
    <message>
        <source>WAV 音频 (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>未知格式 (*.bin)</source>
        <translation>Formato desconocido (*.bin)</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 RIFF/WAVE），已按原样保存为 %1。</source>
        <translation>El formato de la nota de voz es desconocido (no es RIFF/WAVE); sus bytes se han guardado sin cambios como %1.</translation>
    </message>
</context>
<context>
    <name>VoiceNotePlayer</name>
    <message>
        <source>这张照片没有语音备注。</source>
        <translation>Esta foto no tiene nota de voz.</translation>
    </message>
    <message>
        <source>语音备注已损坏：其长度字段为 %1 字节，而数据有 %2 字节。</source>
        <translation>La nota de voz está dañada: su campo de longitud indica %1 bytes, pero los datos tienen %2 bytes.</translation>
    </message>
    <message>
        <source>语音备注的格式未知（不是 WAV），无法播放。可以将其导出。</source>
        <translation>El formato de la nota de voz es desconocido (no es WAV), por lo que no se puede reproducir. Puede exportarla.</translation>
    </message>
    <message>
        <source>没有可用的音频输出设备，无法播放语音备注。请检查扬声器或耳机是否已连接，音频服务是否在运行。</source>
        <translation>No hay ningún dispositivo de salida de audio, por lo que la nota de voz no se puede reproducir. Compruebe que hay altavoces o auriculares conectados y que el servicio de audio está en marcha.</translation>
    </message>
    <message>
        <source>语音备注的 WAV 编码无法播放（不是 PCM）。可以将其导出。</source>
        <translation>La codificación WAV de la nota de voz no se puede reproducir (no es PCM). Puede exportarla.</translation>
    </message>
    <message>
        <source>无法读取语音备注：%1</source>
        <translation>No se puede leer la nota de voz: %1</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出无法打开。</source>
        <translation>No se puede reproducir la nota de voz: no se puede abrir la salida de audio.</translation>
    </message>
    <message>
        <source>无法播放语音备注：音频输出出错。</source>
        <translation>No se puede reproducir la nota de voz: error de la salida de audio.</translation>
    </message>
</context>
<context>
    <name>XlsxReport</name>
    <message>
        <source>无法创建工作簿</source>
        <translation>No se puede crear el libro</translation>
    </message>
    <message>
        <source>照片</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>最小点 x</source>
        <translation>Mín. en x</translation>
    </message>
    <message>
        <source>最小点 y</source>
        <translation>Mín. en y</translation>
    </message>
    <message>
        <source>最大点 x</source>
        <translation>Máx. en x</translation>
    </message>
    <message>
        <source>最大点 y</source>
        <translation>Máx. en y</translation>
    </message>
    <message>
        <source>无法添加工作表 %1</source>
        <translation>No se puede añadir la hoja %1</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>240 行 × 320 列，从第 4 行 A 列开始</source>
        <translation>240 filas × 320 columnas, desde la fila 4, columna A</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>文件太大</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>不是 zip 文件，或文件已损坏：%1</source>
        <translation>No es un archivo zip o el archivo está dañado: %1</translation>
    </message>
    <message>
        <source>压缩内容太大</source>
        <translation>El contenido comprimido es demasiado grande</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1：文件已损坏</source>
        <translation>No se puede leer %1: el archivo está dañado</translation>
    </message>
    <message>
        <source>无法写入 zip</source>
        <translation>No se puede escribir el archivo zip</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>实时投屏</source>
        <translation>Vista en directo</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Análisis de foto/vídeo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
</context>
</TS>
